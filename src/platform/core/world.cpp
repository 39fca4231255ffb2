/*
 * Owns the tree of objects and drives its life: creation and copying, scene loads, behaviour
 * starts and updates, timed sequences and scheduled calls. Hooks may create, destroy or schedule
 * at any point, so the loops work by index or on collected ids, and removals mostly wait.
 * Destroyed objects and scene changes requested during a frame are carried out in EndFrame, which
 * also closes the gaps they leave in the behaviour list. Sequences and scheduled calls hold their
 * owners weakly and carry the frame they were made in, so a wait or a call never comes due in that
 * same frame.
 */
#include "platform/core/world.h"

#include <algorithm>
#include <unordered_map>

#include "platform/core/log.h"
#include "platform/core/trace.h"

namespace tf {

namespace {
World* g_current = nullptr;
}

World& CurrentWorld() {
    return *g_current;
}
World* CurrentWorldOrNull() {
    return g_current;
}
void SetCurrentWorld(World* w) {
    g_current = w;
}

World::World() {
    g_current = this;
}

World::~World() {
    Clear();
    if (g_current == this) g_current = nullptr;
}

// Destroys roots from the back and looks at the list afresh each time, so objects created by a
// destroy hook are destroyed too. The queues and templates go only after that, since the hooks may
// still use them.
void World::Clear() {
    // Every object gets its disable and destroy hooks, so services can let go of it.
    while (!roots_.empty()) DestroyNow(*roots_.back());
    destroyQueue_.clear();
    sequences_.clear();
    scheduled_.clear();
    scheduledByOwner_.clear();
    templates_.clear();
    // Whatever outlives the world (held from outside) must not report back to it.
    for (const TickSlot& slot : behaviours_)
        if (slot.behaviour) slot.behaviour->tickedBy_ = nullptr;
    behaviours_.clear();
}

// --- Objects ---------------------------------------------------------------------------------

GameObject* World::CreateObject(const std::string& name, GameObject* parent) {
    auto obj = std::make_shared<GameObject>(name);
    GameObject* raw = obj.get();
    raw->world_ = this;
    if (parent) {
        raw->parent_ = parent;
        parent->children_.push_back(std::move(obj));
        // A child takes its parent's world, whichever world was asked to create it, so a tree
        // never spans two worlds.
        raw->world_ = parent->world_;
    } else {
        roots_.push_back(std::move(obj));
    }
    raw->RefreshActivation();
    return raw;
}

std::shared_ptr<GameObject> World::CreateDetached(const std::string& name) {
    return std::make_shared<GameObject>(name);
}

// Copies a hierarchy without waking anything: the copy lives outside the world until placed.
std::shared_ptr<GameObject> World::CopyTree(const GameObject& src, CopyMap& map) {
    auto copy = std::make_shared<GameObject>(src.name());
    copy->SetTag(src.tag());
    copy->SetLayer(src.layer());
    copy->SetLocalPosition(src.localPosition());
    copy->SetLocalRotation(src.localRotation());
    copy->SetLocalScale(src.localScale());
    if (!src.activeSelf()) copy->SetActive(false);
    // The map records which copy stands for which original, for objects and components alike.
    // Place needs it to redirect references once the whole tree is copied, since a component may
    // refer to a sibling or child that has no copy yet.
    map[&src] = copy;
    for (auto& c : src.components()) {
        auto cc = c->CloneComponent();
        map[c.get()] = cc;
        copy->Attach(cc);
    }
    for (auto& ch : src.children()) {
        auto childCopy = CopyTree(*ch, map);
        childCopy->AppendTo(copy.get(), childCopy);
    }
    return copy;
}

GameObject* World::Instantiate(const GameObject& source, GameObject* parent) {
    return Place(source, parent, nullptr);
}

GameObject* World::Instantiate(const GameObject& source, Vec3 worldPos, GameObject* parent) {
    return Place(source, parent, &worldPos);
}

// Copies, redirects references, attaches, positions and only then wakes the new tree.
GameObject* World::Place(const GameObject& source, GameObject* parent, const Vec3* worldPos) {
    std::shared_ptr<GameObject> copy;
    {
        CopyMap map;
        CloneContext ctx;
        copy = CopyTree(source, map);
        for (auto& f : ctx.Fixups()) {
            // Only a reference to something inside the copied tree has an entry here and is
            // pointed at its copy. One to an object outside the tree finds none, and its fixup is
            // not applied.
            auto it = map.find(f.source);
            if (it != map.end()) f.assign(it->second);
        }
    }
    GameObject* raw = copy.get();
    if (parent) {
        raw->AppendTo(parent, std::move(copy));
    } else {
        roots_.push_back(std::move(copy));
        raw->SetWorldRecursive(this);
    }
    // Placed before it wakes, so creation hooks already see the final position.
    if (worldPos) raw->SetPosition(*worldPos);
    raw->RefreshActivation();
    return raw;
}

// Marks the object at once but leaves the teardown to EndFrame, so code that is still running on
// it this frame does not lose it. A null or already pending object is ignored.
void World::Destroy(GameObject* obj) {
    if (!obj || obj->destroyPending_) return;
    obj->MarkDestroyed();
    // The queue holds weak pointers: an object torn down earlier, say along with its parent, is
    // not kept alive by its entry.
    destroyQueue_.push_back(std::static_pointer_cast<GameObject>(obj->shared_from_this()));
}

void World::DontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    // The flag goes on the topmost ancestor because LoadPendingScene looks at roots only; the
    // whole tree is therefore kept, not just this object.
    GameObject* root = obj;
    while (root->parent_) root = root->parent_;
    root->keepOnLoad_ = true;
}

// Runs the full teardown now: disable hooks, then OnDestroy, then removal of sequences and
// scheduled calls, and the detaching last, so hooks still find the object in its place in the
// tree.
void World::DestroyNow(GameObject& obj) {
    // Detaching drops the owner's pointer, which may be the last one; this copy keeps the object
    // valid until the function returns.
    std::shared_ptr<GameObject> keep = std::static_pointer_cast<GameObject>(obj.shared_from_this());
    obj.MarkDestroyed();
    obj.activeSelf_ = false;
    obj.RefreshActivation();  // OnDisable everywhere below, sequences stopped
    std::vector<std::shared_ptr<Component>> comps;
    obj.CollectComponents(comps);
    for (auto& c : comps) {
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
            // A behaviour that never woke gets no OnDestroy, but its sequences and scheduled calls
            // are removed all the same.
            if (b->awoken_) b->OnDestroy();
            StopSequencesOf(*b);
            CancelScheduled(*b, nullptr);
        }
    }
    if (obj.parent_ || obj.world_) obj.TakeFromParent();
}

namespace {
// Searches depth first, a parent before its children and siblings in list order. An inactive
// object hides its whole subtree, while a destroyed one is only passed over itself and its
// children are still searched.
template <class Fn>
GameObject* FindActive(const std::vector<std::shared_ptr<GameObject>>& list, const Fn& match) {
    for (auto& o : list) {
        if (!o->activeInHierarchy()) continue;
        if (!o->destroyed() && match(*o)) return o.get();
        if (GameObject* hit = FindActive(o->children(), match)) return hit;
    }
    return nullptr;
}
template <class Fn>
void CollectActive(const std::vector<std::shared_ptr<GameObject>>& list, const Fn& match,
                   std::vector<GameObject*>& out) {
    for (auto& o : list) {
        if (!o->activeInHierarchy()) continue;
        if (!o->destroyed() && match(*o)) out.push_back(o.get());
        CollectActive(o->children(), match, out);
    }
}
}  // namespace

GameObject* World::Find(const std::string& name) const {
    return FindActive(roots_, [&](const GameObject& o) { return o.name() == name; });
}

GameObject* World::FindWithTag(const std::string& tag) const {
    return FindActive(roots_, [&](const GameObject& o) { return o.tag() == tag; });
}

std::vector<GameObject*> World::FindAllWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    CollectActive(
        roots_, [&](const GameObject& o) { return o.tag() == tag; }, out);
    return out;
}

// --- Templates and scenes -------------------------------------------------------------------

void World::RegisterTemplate(const std::string& name, std::function<void(GameObject& root)> builder) {
    templateBuilders_[name] = std::move(builder);
    // Drops the built copy, so the next Template call runs the new builder. Pointers handed out
    // earlier for this name no longer hold the template alive.
    templates_.erase(name);
}

bool World::HasTemplate(const std::string& name) const {
    return templateBuilders_.count(name) != 0;
}

// Builds the template on first request and keeps it. It is made detached, outside the world, so it
// serves as a source for Instantiate without being among the roots. The pointer belongs to the
// world; an unknown name logs an error and gives null.
const GameObject* World::Template(const std::string& name) {
    if (auto it = templates_.find(name); it != templates_.end()) return it->second.get();
    auto b = templateBuilders_.find(name);
    if (b == templateBuilders_.end()) {
        log::Error("no object template named \"" + name + "\"");
        return nullptr;
    }
    auto root = CreateDetached(name);
    b->second(*root);
    return (templates_[name] = std::move(root)).get();
}

void World::RegisterScene(const std::string& name, std::function<void(World&)> builder) {
    scenes_[name] = std::move(builder);
}

// Only notes the request, and EndFrame does the loading. Of several requests in one frame the last
// known name wins; an unknown name leaves an earlier request standing.
void World::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        log::Error("no scene named \"" + name + "\"");
        return;
    }
    pendingScene_ = name;
    scenePending_ = true;
}

void World::LoadPendingScene() {
    // Cleared before any hook or builder runs, so a LoadScene called by the new scene's builder
    // stays pending until the next EndFrame.
    scenePending_ = false;
    // Gathered first, because DestroyNow takes objects out of roots_ and would upset a loop over
    // it.
    std::vector<std::shared_ptr<GameObject>> doomed;
    for (auto& r : roots_)
        if (!r->keepOnLoad_) doomed.push_back(r);
    for (auto& r : doomed) DestroyNow(*r);
    doomed.clear();
    CompactBehaviours();
    activeScene_ = pendingScene_;
    sceneStartTime_ = time_.time();
    scenes_[activeScene_](*this);
    TF_TRACE("scene", {"name", activeScene_});
}

// --- Lifecycle ------------------------------------------------------------------------------

void World::RegisterBehaviour(Behaviour& b) {
    if (b.registered_) return;
    b.registered_ = true;
    b.tickedBy_ = this;
    // The behaviour remembers its index, so ForgetBehaviour reaches its slot without a search. The
    // index must match the slot at all times, which is why CompactBehaviours renumbers.
    b.tickSlot_ = behaviours_.size();
    behaviours_.push_back({&b, b.IsActiveAndEnabled()});
}

// Empties the slot instead of erasing it: erasing would shift later entries under a running loop
// and make their stored indexes wrong.
void World::ForgetBehaviour(Behaviour& b) {
    behaviours_[b.tickSlot_] = {nullptr, false};
    b.tickedBy_ = nullptr;
}

void World::RunStartsAndUpdates() {
    // Behaviours created during this phase wait for the next frame.
    const size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        if (!behaviours_[i].live) continue;  // asleep, disabled or gone
        Behaviour* b = behaviours_[i].behaviour;
        if (b->gameObject()->destroyed()) continue;
        ComponentCall call(*b);
        if (!b->started_) {
            b->started_ = true;
            b->Start();
            // Start may have switched the behaviour off, in which case this frame's Update is
            // skipped. started_ stays set, so Start does not run again when it is switched back
            // on.
            if (!b->IsActiveAndEnabled()) continue;
        }
        b->Update();
    }
}

void World::BroadcastToLive(void (Behaviour::*hook)(bool), bool value) {
    for (size_t i = 0, n = behaviours_.size(); i < n; ++i) {
        if (!behaviours_[i].live) continue;
        Behaviour* b = behaviours_[i].behaviour;
        ComponentCall call(*b);
        (b->*hook)(value);
    }
}

void World::BroadcastApplicationPause(bool paused) {
    BroadcastToLive(&Behaviour::OnApplicationPause, paused);
}

void World::BroadcastApplicationFocus(bool focused) {
    BroadcastToLive(&Behaviour::OnApplicationFocus, focused);
}

// Closes the gaps and keeps the order: with A, an empty slot and C, C moves from slot 2 to slot 1.
// It must not run while a loop over behaviours_ is under way, since entries would be skipped.
void World::CompactBehaviours() {
    std::erase_if(behaviours_, [](const TickSlot& slot) { return !slot.behaviour; });
    for (size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i].behaviour->tickSlot_ = i;
}

// The order matters: destroyed objects go first, which stops their sequences, then finished
// sequences are dropped, and a pending scene is loaded last, after the old frame is settled.
void World::EndFrame() {
    if (!destroyQueue_.empty()) {
        // Taken out of the member first, so a Destroy called by a hook goes into the fresh queue
        // and is handled at the next EndFrame.
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& w : queue)
            if (auto o = w.lock()) DestroyNow(*o);
        CompactBehaviours();
    }
    sequences_.erase(std::remove_if(sequences_.begin(), sequences_.end(),
                                    [](const Sequence& s) { return s.runner->finished(); }),
                     sequences_.end());
    if (scenePending_) LoadPendingScene();
}

// --- Timed sequences ------------------------------------------------------------------------

Coroutine World::StartSequence(Behaviour& owner, Task task) {
    Task::Handle h = task.Release();
    if (!h) return {};
    auto runner = std::make_shared<SequenceRunner>(h);
    h.promise().runner = runner.get();
    runner->Suspend(h, WaitCondition{});
    // The list gets a copy, and this local one is used for the report below: the first Resume may
    // start further sequences and move the list's elements.
    Sequence s{std::static_pointer_cast<Behaviour>(owner.shared_from_this()), &owner, runner};
    sequences_.push_back(s);
    runner->Resume();  // up to the first wait, as the caller expects
    ReportIfFailed(s);
    return Coroutine(runner);
}

void World::ReportIfFailed(const Sequence& s) {
    Task::Handle root = s.runner->root();
    if (!root || !root.done() || !root.promise().error) return;
    // The raw ownerKey is followed only while the weak owner is alive; otherwise it may point to
    // freed memory.
    std::string where = s.ownerKey && !s.owner.expired() && s.ownerKey->gameObject()
                            ? s.ownerKey->gameObject()->name()
                            : std::string("(gone)");
    try {
        std::rethrow_exception(root.promise().error);
    } catch (const std::exception& e) {
        log::Error("a timed sequence on " + where + " failed: " + e.what());
    } catch (...) {
        log::Error("a timed sequence on " + where + " failed");
    }
    // Cleared so that the same failure is reported only once.
    root.promise().error = nullptr;
}

// Stops the runners but leaves their entries in the list, because this can be called from inside
// ResumePhase, whose indexes must stay valid. EndFrame removes them.
void World::StopSequencesOf(const Behaviour& owner) {
    for (auto& s : sequences_)
        if (s.ownerKey == &owner) s.runner->Stop();
}

size_t World::runningSequences() const {
    return static_cast<size_t>(std::count_if(sequences_.begin(), sequences_.end(),
                                             [](const Sequence& s) { return !s.runner->finished(); }));
}

void World::ResumePhase(bool endOfFrame) {
    using K = WaitCondition::Kind;
    const long long frame = time_.frameCount();
    const size_t n = sequences_.size();
    for (size_t i = 0; i < n; ++i) {
        // The list may grow while we resume, so it is indexed afresh each time; the runner stays
        // where it is, owned by its entry until the end of the frame.
        SequenceRunner* runner = sequences_[i].runner.get();
        if (runner->finished()) continue;
        if (sequences_[i].owner.expired()) {
            runner->Stop();
            continue;
        }
        const WaitCondition& c = runner->wait();
        // Each pass handles only its own kind of wait, and never in the frame the wait names: with
        // afterFrame 10, frame 10 is skipped and 11 is the earliest.
        if ((c.kind == K::EndOfFrame) != endOfFrame || frame <= c.afterFrame) continue;
        bool ready = true;
        switch (c.kind) {
            case K::GameSeconds:
                // While the time scale is 0 a game-time wait does not end, even one already due.
                // The epsilon lets a clock that has summed to 0.09999999 pass a wait until 0.1.
                ready = time_.timeScale() > 0 && time_.time() + GameTime::kEpsilon >= c.until;
                break;
            case K::RealSeconds:
                ready = time_.realtimeSinceStartup() + GameTime::kEpsilon >= c.until;
                break;
            case K::Until:
                ready = c.predicate && c.predicate();
                break;
            default:
                break;
        }
        if (!ready) continue;
        runner->Resume();
        ReportIfFailed(sequences_[i]);
    }
}

void World::ResumeSequences() {
    ResumePhase(false);
}
void World::ResumeEndOfFrame() {
    ResumePhase(true);
}

// --- Scheduled calls ------------------------------------------------------------------------

void World::Schedule(Behaviour& owner, const std::string& method, float delay, float period, bool repeating) {
    if (!owner.HasMethod(method)) {
        log::Error("cannot schedule \"" + method + "\" on " + owner.gameObject()->name() +
                   ": no such method");
        return;
    }
    Scheduled s{std::static_pointer_cast<Behaviour>(owner.shared_from_this()),
                &owner,
                method,
                time_.time() + delay,
                period,
                time_.frameCount(),
                repeating};
    // A repeating call without delay runs right here, the next one a period later. It is
    // registered before the call, so the method can already cancel its own repetition.
    if (repeating && delay <= 0) {
        s.due = time_.time() + period;
        AddScheduled(std::move(s));
        owner.CallMethod(method);
        return;
    }
    AddScheduled(std::move(s));
}

void World::AddScheduled(Scheduled s) {
    // Ids only grow, so calls due at the same time run in the order they were scheduled. Every
    // entry stands both in scheduled_ and in its owner's list, and the two must change together.
    const uint64_t id = scheduleOrder_++;
    scheduledByOwner_[s.ownerKey].push_back(id);
    scheduled_.emplace(id, std::move(s));
}

std::map<uint64_t, World::Scheduled>::iterator World::EraseScheduled(
    std::map<uint64_t, Scheduled>::iterator it) {
    auto owned = scheduledByOwner_.find(it->second.ownerKey);
    if (owned != scheduledByOwner_.end()) {
        std::erase(owned->second, it->first);
        if (owned->second.empty()) scheduledByOwner_.erase(owned);
    }
    return scheduled_.erase(it);
}

// A null method cancels everything the owner has scheduled; otherwise just the calls of that name.
void World::CancelScheduled(const Behaviour& owner, const std::string* method) {
    auto owned = scheduledByOwner_.find(&owner);
    if (owned == scheduledByOwner_.end()) return;
    std::vector<uint64_t> ids = owned->second;  // erasing edits the owner's list
    for (uint64_t id : ids) {
        auto it = scheduled_.find(id);
        if (it != scheduled_.end() && (!method || it->second.method == *method)) EraseScheduled(it);
    }
}

bool World::IsScheduled(const Behaviour& owner, const std::string& method) const {
    auto owned = scheduledByOwner_.find(&owner);
    if (owned == scheduledByOwner_.end()) return false;
    for (uint64_t id : owned->second) {
        auto it = scheduled_.find(id);
        if (it != scheduled_.end() && it->second.method == method && !it->second.owner.expired()) return true;
    }
    return false;
}

void World::RunScheduledCalls() {
    // With the time scale at 0 nothing runs, not even calls that are already due.
    if (time_.timeScale() <= 0 || scheduled_.empty()) return;
    const double now = time_.time() + GameTime::kEpsilon;
    const long long frame = time_.frameCount();
    // Calls due this frame, earliest first; those scheduled by the calls wait for a later frame.
    std::vector<std::pair<double, uint64_t>> due;
    for (auto& [id, s] : scheduled_)
        if (s.due <= now && frame > s.afterFrame) due.emplace_back(s.due, id);
    std::sort(due.begin(), due.end());
    for (auto& [when, id] : due) {
        // A repeating call catches up when its period is shorter than a frame.
        for (int guard = 0; guard < 1000; ++guard) {
            // Looked up again on each round, because the method just called may have cancelled
            // this entry and left the iterator dangling.
            auto it = scheduled_.find(id);
            if (it == scheduled_.end()) break;
            Scheduled& s = it->second;
            if (s.due > now) break;
            auto owner = s.owner.lock();
            if (!owner) {
                EraseScheduled(it);
                break;
            }
            // Copied because the entry may be gone before the call ends, erased below or by the
            // method itself. The locked owner likewise stays alive throughout the call.
            std::string method = s.method;
            const bool repeating = s.repeating;
            if (repeating) {
                // Steps from the due time, not from now, so no time is lost: with a period of
                // 0.005 and now about 0.0167, calls due at 0.005, 0.010 and 0.015 all run and
                // 0.020 waits. Without a positive period the due time lands just past now, which
                // gives one call a frame.
                s.due = s.period > 0 ? s.due + s.period : now + 1e-9;
            } else {
                EraseScheduled(it);
            }
            owner->CallMethod(method);
            if (!repeating) break;
        }
    }
}

}  // namespace tf
