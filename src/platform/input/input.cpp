/*
 * Merges carried, platform, injected and scripted events into one queue per frame and turns them
 * into the pointer, touch, key and back state that the getters read until the next BeginFrame. A
 * contact or the back key takes at most one press or release per frame; what follows on that
 * channel is carried over, so a quick tap still shows as down in one frame and up in the next.
 * Mouse and fingers share one contact list, and the primary contact, the first pressed while there
 * is none, answers for the mouse button.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace tf {

using Type = PlatformEvent::Type;

namespace {

Input* g_current = nullptr;

// Channels are contact ids (the mouse, fingers) plus one for the back key.
constexpr int kBackChannel = std::numeric_limits<int>::min();

bool IsTouch(Type t) {
    return t == Type::TouchDown || t == Type::TouchMove || t == Type::TouchUp || t == Type::TouchCancel;
}

// The channel whose state the event changes or moves, or none for keys, wheel and lifecycle.
std::optional<int> ChannelOf(const InputEvent& e) {
    switch (e.type) {
        case Type::PointerDown:
        case Type::PointerMove:
        case Type::PointerUp:
            return Touch::kMouse;
        case Type::TouchDown:
        case Type::TouchMove:
        case Type::TouchUp:
        case Type::TouchCancel:
            return e.finger;
        case Type::BackDown:
        case Type::BackUp:
            return kBackChannel;
        default:
            return std::nullopt;
    }
}

bool IsMove(Type t) {
    return t == Type::PointerMove || t == Type::TouchMove;
}

template <class T>
bool Contains(const std::vector<T>& v, const T& x) {
    return std::find(v.begin(), v.end(), x) != v.end();
}

}  // namespace

Input::Input() {
    g_current = this;
}

Input::~Input() {
    // Another Input built later may have taken over as current; destroying this one must not clear
    // that.
    if (g_current == this) g_current = nullptr;
}

Input* Input::Current() {
    return g_current;
}

void Input::SetScript(InputScript script) {
    script_ = std::move(script);
    // A new script plays from its first event; those whose frame has already passed all arrive at
    // the next BeginFrame.
    scriptNext_ = 0;
}

void Input::Inject(const PlatformEvent& e) {
    injected_.push_back(InputEvent::From(e));
}

void Input::BeginFrame(long long frame, const std::vector<PlatformEvent>& platformEvents) {
    StartFrame();

    // Leftovers go ahead of newer events so that each channel keeps its order, and the exchange
    // leaves carried_ empty for this frame to fill.
    std::vector<InputEvent> queue = std::exchange(carried_, {});
    for (const PlatformEvent& e : platformEvents) queue.push_back(InputEvent::From(e));
    for (InputEvent& e : injected_) queue.push_back(std::move(e));
    injected_.clear();
    const std::vector<ScriptedEvent>& scripted = script_.events();
    // Stops at the first event still in the future, so the script must be sorted by frame: an
    // earlier one behind it would wait too.
    for (; scriptNext_ < scripted.size() && scripted[scriptNext_].frame <= frame; ++scriptNext_)
        queue.push_back(scripted[scriptNext_].event);

    // Looks at the whole queue before applying any of it, so a mouse copy that arrives ahead of
    // its touch event is still recognised.
    bool fingersInvolved =
        std::any_of(contacts_.begin(), contacts_.end(),
                    [](const Contact& c) { return c.id != Touch::kMouse; }) ||
        std::any_of(queue.begin(), queue.end(), [](const InputEvent& e) { return IsTouch(e.type); });

    std::vector<int> waiting;  // channels whose remaining events this frame go to the next one
    for (InputEvent& e : queue) {
        std::optional<int> channel = ChannelOf(e);
        if (!channel) {
            ApplyStateless(e);
            continue;
        }
        if (IsTouch(e.type) && e.finger < 0) continue;  // ids below zero belong to the mouse
        // For down, move, up in one frame, the down marks the channel as changed, the move still
        // applies and the up is carried. Once a channel waits, its moves wait too, or a later
        // position would overtake the held-back release.
        if (Contains(waiting, *channel) || (!IsMove(e.type) && Contains(changed_, *channel))) {
            if (!Contains(waiting, *channel)) waiting.push_back(*channel);
            carried_.push_back(std::move(e));
            continue;
        }
        if (*channel == kBackChannel)
            ApplyBack(e.type == Type::BackDown);
        else
            ApplyContact(e, *channel, fingersInvolved);
    }
}

void Input::StartFrame() {
    // Primary() searches contacts_, so this comes before the erase. Otherwise primary_ would keep
    // the id of a contact that is gone, and no other contact could become primary.
    if (const Contact* p = Primary(); p && p->finished()) primary_.reset();
    std::erase_if(contacts_, [](const Contact& c) { return c.finished(); });
    for (Contact& c : contacts_) {
        c.previous = c.position;
        c.began = false;
    }
    changed_.clear();
    backDown_ = backUp_ = false;
    secondDown_ = false;
    keysDown_.clear();
    wheel_ = 0;
    events_.clear();
}

void Input::ApplyContact(const InputEvent& e, int id, bool fingersInvolved) {
    const bool isMouse = id == Touch::kMouse;
    // Without a held mouse button, mouse events only move the pointer, and only when no finger
    // owns it.
    const bool hover = isMouse && !fingersInvolved;
    Contact* active = FindActive(id);
    switch (e.type) {
        case Type::PointerDown:
        case Type::TouchDown:
            if (isMouse && fingersInvolved) return;  // the system's mouse copy of a finger
            if (active) break;                       // already down: only its position changes
            contacts_.push_back(Contact{id, e.pos, e.pos, true});
            changed_.push_back(id);
            if (!primary_) primary_ = id;
            active = &contacts_.back();
            break;
        case Type::PointerMove:
        case Type::TouchMove:
            break;
        default:  // up or cancel
            if (!active) break;
            // The contact stays in the list, marked, until the next StartFrame, which is how the
            // getters can report the release for one frame.
            active->ended = e.type != Type::TouchCancel;
            active->cancelled = e.type == Type::TouchCancel;
            changed_.push_back(id);
            break;
    }
    // Releases pass here as well, so a contact ends where it was let go rather than at its last
    // move.
    if (active) {
        active->position = e.pos;
        if (primary_ == id) pointerPos_ = e.pos;
    } else if (hover) {
        pointerPos_ = e.pos;
    }
}

void Input::ApplyBack(bool down) {
    if (down == backHeld_) return;  // key repeat, or a release we never saw the press of
    backHeld_ = down;
    (down ? backDown_ : backUp_) = true;
    // Holds a release in the same frame back to the next one, so backDown_ and backUp_ are not
    // both set.
    changed_.push_back(kBackChannel);
}

void Input::ApplyStateless(const InputEvent& e) {
    switch (e.type) {
        case Type::Key:
            // Keys are not carried over: one pressed and released within a frame is in keysDown_
            // but no longer in keysHeld_, so GetKeyDown sees it and GetKey does not.
            keysDown_.push_back(e.key);
            if (!Contains(keysHeld_, e.key)) keysHeld_.push_back(e.key);
            break;
        case Type::KeyUp:
            std::erase(keysHeld_, e.key);
            break;
        case Type::SecondDown:
            secondDown_ = !secondHeld_;
            secondHeld_ = true;
            break;
        case Type::SecondUp:
            secondHeld_ = false;
            break;
        case Type::Wheel:
            wheel_ += e.wheel;
            break;
        default: {
            if (e.type == Type::FocusLost) {
                // Releases are not reported to a window without the focus.
                keysHeld_.clear();
                secondHeld_ = false;
            }
            PlatformEvent lifecycle;
            lifecycle.type = e.type;
            events_.push_back(lifecycle);
            break;
        }
    }
}

Input::Contact* Input::FindActive(int id) {
    for (Contact& c : contacts_)
        if (c.id == id && !c.finished()) return &c;
    return nullptr;
}

// Unlike FindActive, this also returns a finished contact, which GetMouseButtonUp depends on.
const Input::Contact* Input::Primary() const {
    if (!primary_) return nullptr;
    for (const Contact& c : contacts_)
        if (c.id == *primary_) return &c;
    return nullptr;
}

bool Input::GetMouseButtonDown() const {
    const Contact* p = Primary();
    return p && p->began;
}

bool Input::GetMouseButton() const {
    const Contact* p = Primary();
    return p && !p->finished();
}

bool Input::GetMouseButtonUp() const {
    const Contact* p = Primary();
    return p && p->finished();
}

Touch Input::GetTouch(int i) const {
    if (i < 0 || i >= touchCount()) return Touch{};
    const Contact& c = contacts_[static_cast<size_t>(i)];
    // Began wins over movement: a touch put down at (10, 10) and moved to (14, 10) in the same
    // frame reports Began with a delta of (4, 0).
    TouchPhase phase = c.began                    ? TouchPhase::Began
                       : c.ended                  ? TouchPhase::Ended
                       : c.cancelled              ? TouchPhase::Canceled
                       : c.position == c.previous ? TouchPhase::Stationary
                                                  : TouchPhase::Moved;
    return Touch{c.id, c.position, c.position - c.previous, phase};
}

bool Input::GetKeyDown(const std::string& name) const {
    return Contains(keysDown_, name);
}

bool Input::GetKey(const std::string& name) const {
    return Contains(keysHeld_, name);
}

}  // namespace tf
