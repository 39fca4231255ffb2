#include "platform/core/game_object.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/world.h"

namespace tf {

namespace {
// Positive angles turn counter-clockwise with y up: (1, 0) by 90 degrees becomes (0, 1).
Vec2 Rotate(Vec2 v, float deg) {
    float r = deg * kDeg2Rad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
// An axis scaled to zero has no inverse; 0 keeps infinities out of the poses.
float SafeDiv(float a, float b) {
    return b == 0 ? 0 : a / b;
}
}  // namespace

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
    // Children first, so that nothing below us outlives its parent pointer.
    for (auto& c : children_) c->parent_ = nullptr;
    children_.clear();
    // A component held elsewhere can outlive its object, so its owner pointer must not dangle.
    for (auto& c : components_) c->owner_ = nullptr;
}

void GameObject::SetLayerRecursively(int layer) {
    layer_ = layer;
    for (auto& c : children_) c->SetLayerRecursively(layer);
}

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    RefreshActivation();
}

GameObject* GameObject::GetChild(int i) const {
    return i >= 0 && i < childCount() ? children_[static_cast<size_t>(i)].get() : nullptr;
}

int GameObject::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : (world_ ? world_->roots() : children_);
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

GameObject* GameObject::FindChild(const std::string& name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

GameObject* GameObject::FindByPath(const std::string& path) const {
    const GameObject* cur = this;
    size_t start = 0;
    // For "Arm/Hand" the first pass finds Arm among the children, then start = 4 and Hand is
    // looked up under Arm. A missing part ends the walk with null.
    while (cur && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        cur = cur->FindChild(part);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<GameObject*>(cur);
}

bool GameObject::IsDescendantOf(const GameObject* ancestor) const {
    // The walk starts at the parent, so an object is not its own descendant.
    for (const GameObject* o = parent_; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

// The object must have a parent or a world, since one of their lists has to contain it.
std::shared_ptr<GameObject> GameObject::TakeFromParent() {
    auto& list = parent_ ? parent_->children_ : world_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    // Taken before the erase, which might otherwise drop the last reference and destroy this
    // object mid-call.
    std::shared_ptr<GameObject> self = *it;
    list.erase(it);
    parent_ = nullptr;
    return self;
}

void GameObject::AppendTo(GameObject* parent, std::shared_ptr<GameObject> self) {
    parent_ = parent;
    PoseChanged();
    if (parent) {
        parent->children_.push_back(std::move(self));
        SetWorldRecursive(parent->world_);
    } else {
        World& w = world_ ? *world_ : CurrentWorld();
        w.roots_.push_back(std::move(self));
        SetWorldRecursive(&w);
    }
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPose) {
    if (parent == parent_ && (parent || world_)) return;
    if (parent == this || (parent && parent->IsDescendantOf(this))) {
        log::Error("cannot move " + name_ + " under its own descendant " + parent->name_);
        return;
    }
    Vec3 pos = position(), scale = lossyScale();
    float rot = rotation();
    std::shared_ptr<GameObject> self;
    if (parent_ || world_) {
        self = TakeFromParent();
    } else {
        self = std::static_pointer_cast<GameObject>(shared_from_this());  // a detached root
    }
    AppendTo(parent, std::move(self));
    if (keepWorldPose) {
        SetPosition(pos);
        SetRotation(rot);
        Vec3 ps = parent ? parent->lossyScale() : Vec3{1, 1, 1};
        localScale_ = {SafeDiv(scale.x, ps.x), SafeDiv(scale.y, ps.y), SafeDiv(scale.z, ps.z)};
    }
    PoseChanged();
    RefreshActivation();
}

void GameObject::SetWorldRecursive(World* w) {
    world_ = w;
    for (auto& c : children_) c->SetWorldRecursive(w);
}

Vec3 GameObject::TransformPoint(Vec3 local) const {
    // The order is scale, rotate, then translate, and the result goes on up through the parents.
    // With scale 2, rotation 90 and position (3, 0), local (1, 0) becomes (3, 2).
    Vec2 v = Rotate({local.x * localScale_.x, local.y * localScale_.y}, localRot_);
    Vec3 inParent{v.x + localPos_.x, v.y + localPos_.y, local.z * localScale_.z + localPos_.z};
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
    // Undoes TransformPoint in reverse: the ancestors first, then translation, rotation and scale.
    Vec3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vec2 v = Rotate({p.x - localPos_.x, p.y - localPos_.y}, -localRot_);
    return {SafeDiv(v.x, localScale_.x), SafeDiv(v.y, localScale_.y),
            SafeDiv(p.z - localPos_.z, localScale_.z)};
}

Vec3 GameObject::position() const {
    return parent_ ? parent_->TransformPoint(localPos_) : localPos_;
}

void GameObject::SetPosition(Vec3 world) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

float GameObject::rotation() const {
    return parent_ ? parent_->rotation() + localRot_ : localRot_;
}

void GameObject::SetRotation(float worldDeg) {
    SetLocalRotation(parent_ ? worldDeg - parent_->rotation() : worldDeg);
}

Vec3 GameObject::lossyScale() const {
    if (!parent_) return localScale_;
    Vec3 p = parent_->lossyScale();
    return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

Vec2 GameObject::right() const {
    return Rotate({1, 0}, rotation());
}
Vec2 GameObject::up() const {
    return Rotate({0, 1}, rotation());
}

void GameObject::Attach(std::shared_ptr<Component> c) {
    c->owner_ = this;
    components_.push_back(c);
    // In a world with the object active, a new behaviour's Awake runs before this returns, as does
    // OnEnable if it is still enabled.
    if (world_) RefreshActivation();
}

void GameObject::RemoveComponent(Component* c) {
    auto it =
        std::find_if(components_.begin(), components_.end(), [c](const auto& p) { return p.get() == c; });
    if (it == components_.end()) return;
    std::shared_ptr<Component> keep = *it;
    keep->SetEnabled(false);
    if (auto* b = dynamic_cast<Behaviour*>(keep.get()); b && b->awoken_) b->OnDestroy();
    // Erase again by identity: the hooks above may have changed the list.
    components_.erase(std::remove(components_.begin(), components_.end(), keep), components_.end());
    keep->owner_ = nullptr;
    ComponentCall::KeepUntilReturn(keep);  // else it goes now
}

bool GameObject::SendMessage(const std::string& method) {
    bool any = false;
    // Iterates over a copy, since a called method may add or remove components. Each live
    // behaviour gets the call; the first match does not end the loop.
    for (auto& c : std::vector<std::shared_ptr<Component>>(components_))
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->IsActiveAndEnabled())
            any |= b->CallMethod(method);
    return any;
}

void GameObject::CollectComponents(std::vector<std::shared_ptr<Component>>& out) {
    for (auto& c : components_) out.push_back(c);
    for (auto& ch : children_) ch->CollectComponents(out);
}

void GameObject::RefreshActivation() {
    // Activation flags first, for the whole subtree, so that every hook sees the final state.
    struct Walk {
        static void Run(GameObject& o, bool parentActive) {
            o.activeInHierarchy_ = o.world_ && parentActive && o.activeSelf_;
            for (auto& c : o.children_) Run(*c, o.activeInHierarchy_);
        }
    };
    Walk::Run(*this, parent_ ? parent_->activeInHierarchy_ : true);

    std::vector<std::shared_ptr<Component>> comps;
    CollectComponents(comps);
    for (auto& c : comps) {
        GameObject* owner = c->owner_;
        if (!owner) continue;  // removed by an earlier hook
        bool live = c->enabled_ && owner->activeInHierarchy_;
        auto* b = dynamic_cast<Behaviour*>(c.get());
        if (b && owner->activeInHierarchy_ && !b->awoken_) {
            b->awoken_ = true;
            if (owner->world_) owner->world_->RegisterBehaviour(*b);
            b->Awake();
            live = c->owner_ && c->enabled_ && c->owner_->activeInHierarchy_;
        }
        if (live == c->live_) continue;
        c->live_ = live;
        if (b && b->tickedBy_) b->tickedBy_->SetTicking(*b, live);
        c->OnLiveChanged(live);
        if (!b) continue;
        if (live) {
            b->OnEnable();
        } else {
            b->OnDisable();
            if (c->owner_ && !c->owner_->activeInHierarchy_ && c->owner_->world_)
                c->owner_->world_->StopSequencesOf(*b);
        }
    }
}

void GameObject::MarkDestroyed() {
    // Only flags the subtree; nothing is detached or freed here.
    destroyPending_ = true;
    for (auto& c : children_) c->MarkDestroyed();
}

}  // namespace tf
