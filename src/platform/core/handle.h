// Handles: the only way game code keeps a reference to an object that may be destroyed.
// A handle reads as empty once its target is gone, so "instan set if empty" and
// "if the target still exists" checks are safe across scene loads.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace tf {

// Base of everything that lives in the scene graph (objects and their components).
class Object : public std::enable_shared_from_this<Object> {
  public:
    Object();
    virtual ~Object() = default;
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    // Creation order; the tie-break for every ordering the engine promises.
    uint64_t Serial() const { return serial_; }

  private:
    uint64_t serial_;
};

// While a hierarchy is being copied, handles copied along with its components are
// recorded so they can be pointed at the copy's own objects afterwards.
class CloneContext {
  public:
    struct Fixup {
        const Object* source;
        std::function<void(const std::shared_ptr<Object>&)> assign;
    };
    static CloneContext* Active();
    void Record(const Object* source, std::function<void(const std::shared_ptr<Object>&)> assign) {
        fixups_.push_back({source, std::move(assign)});
    }
    std::vector<Fixup>& Fixups() { return fixups_; }

    CloneContext();
    ~CloneContext();
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

  private:
    std::vector<Fixup> fixups_;
    CloneContext* previous_;
};

// A weak reference that also keeps the plain pointer, so reading it costs one check of the
// object's reference count instead of taking (and dropping) a temporary strong reference. That is
// sound because everything that destroys objects runs on the game's one thread: while the count
// says the object lives, nothing can end it before the caller is done with the pointer.
template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* p) { Reset(p); }
    Handle(const std::shared_ptr<T>& p) : ptr_(p), raw_(p.get()) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& o) : ptr_(o.Weak()), raw_(o.Get()) {}
    Handle(const Handle& o) : ptr_(o.ptr_), raw_(o.raw_) { RecordForClone(); }
    Handle& operator=(const Handle& o) {
        ptr_ = o.ptr_;
        raw_ = o.raw_;
        return *this;
    }
    Handle(Handle&&) noexcept = default;
    Handle& operator=(Handle&&) noexcept = default;

    T* Get() const { return ptr_.expired() ? nullptr : raw_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return !ptr_.expired(); }
    bool operator==(const Handle& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset(T* p = nullptr) {
        if (!p) {
            ptr_.reset();
            raw_ = nullptr;
            return;
        }
        auto shared = std::static_pointer_cast<T>(static_cast<Object*>(p)->shared_from_this());
        raw_ = shared.get();
        ptr_ = std::move(shared);
    }
    const std::weak_ptr<T>& Weak() const { return ptr_; }

  private:
    void RecordForClone() {
        CloneContext* ctx = CloneContext::Active();
        T* target = Get();
        if (!ctx || !target) return;
        ctx->Record(static_cast<const Object*>(target), [this](const std::shared_ptr<Object>& copy) {
            if (auto typed = std::dynamic_pointer_cast<T>(copy)) {
                raw_ = typed.get();
                ptr_ = std::move(typed);
            }
        });
    }
    std::weak_ptr<T> ptr_;
    T* raw_ = nullptr;  // followed only while ptr_ says the object lives
};

template <class T>
Handle<T> MakeHandle(T* p) {
    return Handle<T>(p);
}

}  // namespace tf
