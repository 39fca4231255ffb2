// The event trace: what happens in the game, one event at a time, in order. An event has a name
// in lowerCamelCase and a few named fields that say what happened; the trace adds the frame and
// the game seconds since the scene started. Events go to a file of JSON lines (--trace FILE)
// and to listeners in the process (a script waiting for an event).
//
// With nobody listening, TF_TRACE costs one well-predicted branch: its fields are not even
// evaluated. So emit where the thing happens:
//
//     TF_TRACE("built", {"kind", kind}, {"spot", spotIndex}, {"price", price});
//
// Field values are whole numbers, decimals, yes/no, text or null. A pointer is refused at
// compile time: a trace says what happened, never where something lived in memory.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace tf::trace {

class Value {
  public:
    using Storage = std::variant<std::nullptr_t, bool, long long, double, std::string>;

    Value(std::nullptr_t) {}
    Value(bool b) : v_(b) {}
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) Value(T n) : v_(static_cast<long long>(n)) {}
    // A float keeps its shortest decimal form (0.1f is 0.1, not 0.10000000149).
    Value(float f);
    Value(double d) : v_(d) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(std::string_view s) : v_(std::string(s)) {}
    Value(std::string s) : v_(std::move(s)) {}
    template <class T>
    Value(T*) = delete;

    const Storage& get() const { return v_; }
    bool isNull() const { return std::holds_alternative<std::nullptr_t>(v_); }
    // Whole or not, as a double; null for other kinds.
    std::optional<double> number() const;
    // Numbers compare by value, whole or not; otherwise the kind and the value must match.
    bool operator==(const Value& other) const;
    // As JSON: 3, 2.5, true, "text", null (a NaN or an infinity is null too).
    std::string ToJson() const;
    void AppendJson(std::string& out) const;

  private:
    Storage v_;
};

struct Field {
    std::string_view name;
    Value value;
};

struct Event {
    long long frame = 0;
    double t = 0;  // game seconds since the scene started
    std::string_view name;
    std::span<const Field> fields;

    // The field of that name, or null.
    const Value* Find(std::string_view field) const;
    // The JSON line without its newline: {"frame":..,"t":..,"event":..,fields...}.
    std::string ToJson() const;
};

namespace detail {
inline bool active = false;  // a file or a listener takes events
}

// Whether events are wanted at all. TF_TRACE checks it; check it yourself only to skip work
// that prepares an event's fields.
inline bool On() noexcept {
    return detail::active;
}

// Sends the event to the file and every listener, stamped with the current world's frame and
// scene time (0 and 0 without a world). Call it through TF_TRACE.
void Emit(std::string_view event, std::initializer_list<Field> fields);

using Listener = std::function<void(const Event&)>;
// Listens until the returned subscription is destroyed.
class Subscription {
  public:
    Subscription() = default;
    explicit Subscription(uint64_t id) : id_(id) {}
    ~Subscription();
    Subscription(Subscription&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

  private:
    uint64_t id_ = 0;
};
[[nodiscard]] Subscription Listen(Listener listener);

// A subscription a behaviour can hold: a copy of the behaviour (an instantiated template) does not
// share it and starts out not listening, so each copy listens from its own Awake.
struct BehaviourSubscription {
    Subscription subscription;
    BehaviourSubscription() = default;
    BehaviourSubscription(const BehaviourSubscription&) {}
    BehaviourSubscription& operator=(const BehaviourSubscription&) { return *this; }
};

// Writes every event from now on to `path`, one JSON line each (replacing what the file held).
// Returns "" or why the file cannot be written.
std::string OpenFile(const std::string& path);
// Writes what is buffered; the engine calls it at the end of every frame.
void Flush();
void CloseFile();

}  // namespace tf::trace

#define TF_TRACE(event, ...)                         \
    do {                                             \
        if (::tf::trace::On()) [[unlikely]]          \
            ::tf::trace::Emit(event, {__VA_ARGS__}); \
    } while (false)
