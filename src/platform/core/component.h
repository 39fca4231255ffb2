// Components attach to scene objects; behaviours are components with lifecycle hooks.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/coroutine.h"
#include "platform/core/handle.h"

namespace tf {

class GameObject;
class Collider2D;
class Engine;
class World;

class Component : public Object {
  public:
    Component() = default;
    Component(const Component& o) : Object(o), enabled_(o.enabled_) {}
    ~Component() override = default;

    GameObject* gameObject() const { return owner_; }
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Called by the engine whenever IsActiveAndEnabled() changes; systems (physics, drawing,
    // sound) use it to register and unregister.
    virtual void OnLiveChanged(bool /*live*/) {}
    // A copy of this component of the same dynamic type (a member-wise copy).
    virtual std::shared_ptr<Component> CloneComponent() const = 0;

  private:
    friend class GameObject;
    GameObject* owner_ = nullptr;  // the owner holds the component, so this never dangles
    bool enabled_ = true;
    bool live_ = false;
};

// Gives every component type its copy operation.
template <class Derived, class Base = Component>
class ComponentT : public Base {
  public:
    using Base::Base;
    std::shared_ptr<Component> CloneComponent() const override {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }
};

class Behaviour : public Component {
  public:
    Behaviour() = default;
    Behaviour(const Behaviour& o);
    ~Behaviour() override;

    // Lifecycle, in the order the engine calls them.
    virtual void Awake() {}  // creation: when first active (at creation or first activation)
    virtual void OnEnable() {}
    virtual void Start() {}   // once, before the first Update
    virtual void Update() {}  // every frame while active and enabled, also at time scale 0
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Trigger contacts (delivered to behaviours on both objects).
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    // Tap on this object's own collider through a camera; the up goes to the object that got the down.
    virtual void OnPointerDown() {}
    virtual void OnPointerUp() {}
    // Application going to / coming back from the background, and window focus.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

    // --- Timed sequences. They stop when this object is deactivated or destroyed.
    Coroutine StartCoroutine(Task task);
    void StopCoroutine(Coroutine& c);
    void StopAllCoroutines();

    // --- Named methods: scheduled calls and animation events reach behaviours by name.
    // Bound as member pointers so that a copied behaviour calls its own methods.
    template <class T>
    void BindMethod(const std::string& name, void (T::*fn)()) {
        methods_[name] = [fn](Behaviour& self) { (static_cast<T&>(self).*fn)(); };
    }
    bool HasMethod(const std::string& name) const;
    bool CallMethod(const std::string& name);  // false if this behaviour has no such method

    // Scheduled calls in game time. They keep running while the object is inactive and end
    // when it is destroyed. A repeating call with delay 0 runs at once.
    void Invoke(const std::string& name, float delay);
    void InvokeRepeating(const std::string& name, float delay, float period);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

    bool started() const { return started_; }

  private:
    friend class GameObject;
    friend class World;
    std::map<std::string, std::function<void(Behaviour&)>> methods_;
    bool awoken_ = false;
    bool started_ = false;
    bool registered_ = false;
    World* tickedBy_ = nullptr;  // the world whose tick list holds this behaviour, while it does
    size_t tickSlot_ = 0;        // where in that list
};

// Marks a component whose hook the engine is calling. A component removed from its object
// during its own call (a behaviour that removes itself from its Update, an animator whose event
// removes it) is kept until that call returns, instead of being freed under its own feet.
class ComponentCall {
  public:
    explicit ComponentCall(Component& c) : component_(&c), outer_(innermost_) { innermost_ = this; }
    ~ComponentCall() { innermost_ = outer_; }
    ComponentCall(const ComponentCall&) = delete;
    ComponentCall& operator=(const ComponentCall&) = delete;

    // Takes `removed` into the call under way on it, if there is one; false when none is.
    static bool KeepUntilReturn(std::shared_ptr<Component>& removed);

  private:
    Component* component_;
    ComponentCall* outer_;
    std::shared_ptr<Component> kept_;  // let go when the call returns
    inline static ComponentCall* innermost_ = nullptr;
};

}  // namespace tf
