// Scene objects: a name, tag, layer, activation, a transform and ordered children.
// An object owns its children and its components; a root object is owned by the world.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace tf {

class World;

class GameObject : public Object {
  public:
    explicit GameObject(std::string name = "GameObject");
    GameObject(const GameObject&) = delete;
    ~GameObject() override;

    // --- Identity.
    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(const std::string& t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    // Applies the layer to this object and all its descendants.
    void SetLayerRecursively(int layer);

    // --- Activation.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool on);
    // Marked for destruction at the end of the frame (handles read empty from then on).
    bool destroyed() const { return destroyPending_; }

    // --- Hierarchy. Children keep the order in which they were added.
    GameObject* parent() const { return parent_; }
    // Moves this object under `parent` (nullptr: to the root), appended as the last child.
    // With keepWorldPose the world position, rotation and scale stay as they were.
    void SetParent(GameObject* parent, bool keepWorldPose = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int i) const;  // nullptr when out of range
    const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
    int GetSiblingIndex() const;
    GameObject* FindChild(const std::string& name) const;  // direct children only
    // Path of child names separated by '/', e.g. "Panel/Buttons".
    GameObject* FindByPath(const std::string& path) const;
    bool IsDescendantOf(const GameObject* ancestor) const;

    // --- Transform. Rotation is about z only, in degrees.
    Vec3 localPosition() const { return localPos_; }
    void SetLocalPosition(Vec3 p) {
        localPos_ = p;
        PoseChanged();
    }
    float localRotation() const { return localRot_; }
    void SetLocalRotation(float deg) {
        localRot_ = deg;
        PoseChanged();
    }
    // Euler read-back of the local z angle, in [0, 360).
    float localEulerZ() const { return NormalizeAngle(localRot_); }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) {
        localScale_ = s;
        PoseChanged();
    }
    // Changes whenever any object's pose or parent changes, so services that mirror world
    // poses (physics) can skip their sync when nothing moved.
    static uint64_t TransformEpoch() { return transformEpoch_; }
    // The epoch of the latest change to this object's world pose: its own local pose or parent,
    // or those of any object above it. Equal to an earlier reading exactly when nothing that
    // decides the world pose has changed since, so a service can skip objects that held still
    // without working their poses out.
    uint64_t WorldPoseStamp() const {
        uint64_t stamp = poseStamp_;
        for (const GameObject* o = parent_; o; o = o->parent_) stamp = std::max(stamp, o->poseStamp_);
        return stamp;
    }

    Vec3 position() const;  // world
    void SetPosition(Vec3 world);
    float rotation() const;  // world z angle, degrees
    float eulerZ() const { return NormalizeAngle(rotation()); }
    void SetRotation(float worldDeg);
    Vec3 lossyScale() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    // Unit vectors of the object's own axes in the world (x right, y up).
    Vec2 right() const;
    Vec2 up() const;
    void Translate(Vec3 worldDelta) { SetPosition(position() + worldDelta); }

    // --- Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren() const {  // this object first, then depth-first
        if (auto t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto t = ch->GetComponentInChildren<T>()) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
    void RemoveComponent(Component* c);  // at the end of the frame

    // Calls the named method on every behaviour of this object that has it (animation events).
    bool SendMessage(const std::string& method);

    World* world() const { return world_; }

  private:
    friend class World;
    friend class Component;
    void Attach(std::shared_ptr<Component> c);
    // Recomputes activation below this object and runs the hooks of every component whose
    // live state changed.
    void RefreshActivation();
    void SetWorldRecursive(World* w);
    void CollectComponents(std::vector<std::shared_ptr<Component>>& out);
    void MarkDestroyed();
    void PoseChanged() { poseStamp_ = ++transformEpoch_; }
    std::shared_ptr<GameObject> TakeFromParent();
    void AppendTo(GameObject* parent, std::shared_ptr<GameObject> self);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // set once the object is placed in the world
    bool destroyPending_ = false;
    bool keepOnLoad_ = false;
    GameObject* parent_ = nullptr;  // the parent owns us, so this never dangles
    World* world_ = nullptr;        // nullptr for templates kept outside the scene
    std::vector<std::shared_ptr<GameObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    Vec3 localPos_{};
    float localRot_ = 0;
    Vec3 localScale_{1, 1, 1};
    uint64_t poseStamp_ = 0;  // the epoch of this object's latest local pose or parent change
    inline static uint64_t transformEpoch_ = 0;
};

}  // namespace tf
