// The world: every live scene object, the behaviour lifecycle in a deterministic order,
// timed sequences, scheduled calls, object templates and scenes.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"
#include "platform/core/layers.h"
#include "platform/core/random.h"
#include "platform/core/time.h"

namespace tf {

class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // --- Objects.
    // A new empty object at the root, or under `parent` (local pose zero).
    GameObject* CreateObject(const std::string& name, GameObject* parent = nullptr);
    // Copies a hierarchy (a live object or a template) with its components. Handles inside it
    // that point into the copied hierarchy point at the copy's own objects. The copy's creation
    // hooks run inside this call; its start steps run later, so the caller can configure it.
    GameObject* Instantiate(const GameObject& source, GameObject* parent = nullptr);
    GameObject* Instantiate(const GameObject& source, Vec3 worldPos, GameObject* parent = nullptr);
    // Destroyed at the end of the frame; children go with it.
    void Destroy(GameObject* obj);
    // Destroys every object and template now (engine shutdown).
    void Clear();
    // Kept when another scene is loaded (roots only, as usual).
    void DontDestroyOnLoad(GameObject* obj);

    // Active objects only.
    GameObject* Find(const std::string& name) const;
    GameObject* FindWithTag(const std::string& tag) const;
    std::vector<GameObject*> FindAllWithTag(const std::string& tag) const;
    // Every behaviour of type T on an active object, in creation order.
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        for (const TickSlot& slot : behaviours_)
            if (slot.live)
                if (auto t = dynamic_cast<T*>(slot.behaviour)) out.push_back(t);
        return out;
    }
    const std::vector<std::shared_ptr<GameObject>>& roots() const { return roots_; }

    // --- Templates: hierarchies kept outside the scene (never ticked), copied by Instantiate.
    // The builder runs once, on first use.
    void RegisterTemplate(const std::string& name, std::function<void(GameObject& root)> builder);
    const GameObject* Template(const std::string& name);  // nullptr (and an error line) if unknown
    bool HasTemplate(const std::string& name) const;
    // A bare object outside the scene, for builders that assemble a template by hand.
    std::shared_ptr<GameObject> CreateDetached(const std::string& name);

    // --- Scenes: builders by name, loaded at the end of the frame.
    void RegisterScene(const std::string& name, std::function<void(World&)> builder);
    void LoadScene(const std::string& name);
    void ReloadScene() { LoadScene(activeScene_); }
    const std::string& activeScene() const { return activeScene_; }
    // Game seconds since the active scene was built.
    double sceneTime() const { return time_.time() - sceneStartTime_; }
    bool HasScene(const std::string& name) const { return scenes_.count(name) != 0; }

    // --- Clock, random, layers.
    GameTime& time() { return time_; }
    const GameTime& time() const { return time_; }
    Random& random() { return random_; }
    Layers& layers() { return layers_; }

    // --- Frame phases, called by the engine in this order.
    void BeginFrame(double realSeconds) { time_.BeginFrame(realSeconds); }
    void RunStartsAndUpdates();  // pending starts, then ticks in creation order
    void RunScheduledCalls();
    void ResumeSequences();
    void ResumeEndOfFrame();
    void EndFrame();  // deferred destroys, then a pending scene load
    // Sends app pause / focus to every active behaviour.
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationFocus(bool focused);

    // --- Used by behaviours.
    Coroutine StartSequence(Behaviour& owner, Task task);
    void StopSequencesOf(const Behaviour& owner);
    void Schedule(Behaviour& owner, const std::string& method, float delay, float period, bool repeating);
    void CancelScheduled(const Behaviour& owner, const std::string* method);
    bool IsScheduled(const Behaviour& owner, const std::string& method) const;
    void RegisterBehaviour(Behaviour& b);
    // Kept up to date by the behaviours themselves: whether one ticks, and that one is gone.
    void SetTicking(const Behaviour& b, bool live) { behaviours_[b.tickSlot_].live = live; }
    void ForgetBehaviour(Behaviour& b);
    size_t pendingScheduledCalls() const { return scheduled_.size(); }
    size_t runningSequences() const;

  private:
    friend class GameObject;
    struct Sequence {
        std::weak_ptr<Behaviour> owner;
        const Behaviour* ownerKey;
        std::shared_ptr<SequenceRunner> runner;
    };
    struct Scheduled {
        std::weak_ptr<Behaviour> owner;
        const Behaviour* ownerKey;
        std::string method;
        double due;
        double period;
        long long afterFrame;
        bool repeating;
    };
    using CopyMap = std::unordered_map<const Object*, std::shared_ptr<Object>>;
    static std::shared_ptr<GameObject> CopyTree(const GameObject& src, CopyMap& map);
    GameObject* Place(const GameObject& source, GameObject* parent, const Vec3* worldPos);
    void ResumePhase(bool endOfFrame);
    void LoadPendingScene();
    void DestroyNow(GameObject& obj);
    void CompactBehaviours();
    void ReportIfFailed(const Sequence& s);
    void AddScheduled(Scheduled s);
    std::map<uint64_t, Scheduled>::iterator EraseScheduled(std::map<uint64_t, Scheduled>::iterator it);

    // A registered behaviour with whether it is live, read together so that the frame's tick
    // pass walks one compact list and never touches a behaviour that is asleep in a pool.
    struct TickSlot {
        Behaviour* behaviour;  // nullptr once destroyed, until the list is compacted
        bool live;
    };
    void BroadcastToLive(void (Behaviour::*hook)(bool), bool value);

    std::vector<std::shared_ptr<GameObject>> roots_;
    std::vector<TickSlot> behaviours_;  // creation order
    std::vector<std::weak_ptr<GameObject>> destroyQueue_;
    std::vector<Sequence> sequences_;
    std::map<uint64_t, Scheduled> scheduled_;  // keyed by scheduling order
    // The keys of each owner's calls: a slow or burn contact cancels its enemy's calls, and with
    // thousands of enemies a walk over every call per contact made crowds quadratic.
    std::unordered_map<const Behaviour*, std::vector<uint64_t>> scheduledByOwner_;
    uint64_t scheduleOrder_ = 0;
    std::map<std::string, std::function<void(GameObject&)>> templateBuilders_;
    std::map<std::string, std::shared_ptr<GameObject>> templates_;
    std::map<std::string, std::function<void(World&)>> scenes_;
    std::string activeScene_;
    std::string pendingScene_;
    bool scenePending_ = false;
    double sceneStartTime_ = 0;
    GameTime time_;
    Random random_;
    Layers layers_;
};

// The world of the running engine; the game reaches the engine through this.
World& CurrentWorld();
World* CurrentWorldOrNull();
void SetCurrentWorld(World* w);

}  // namespace tf
