/*
 * Stamps events with frame and scene time, writes them as JSON lines through a memory buffer and
 * passes them to listeners, all from one shared state. An event raised while another is being
 * delivered is copied into a queue and delivered after it, so everyone sees the same order. The
 * buffer reaches the file when it grows past its limit, on a flush or on closing. Each change to
 * the file or the listener list must be followed by a refresh of the active flag, which is all
 * TF_TRACE looks at.
 */
#include "platform/core/trace.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/world.h"

namespace tf::trace {

namespace {

// An event whose fields own their text: one emitted while another was being delivered waits here.
struct HeldEvent {
    long long frame;
    double t;
    std::string name;
    std::vector<std::pair<std::string, Value>> fields;
};

struct State {
    struct Listening {
        uint64_t id;
        Listener listener;
    };
    std::vector<Listening> listeners;
    // Starts at 1 because a Subscription holding 0 is one that listens to nothing.
    uint64_t nextId = 1;
    FILE* file = nullptr;
    std::string path;
    std::string buffer;  // lines not yet written
    bool delivering = false;
    std::vector<HeldEvent> held;
};

State& state() {
    static State s;
    return s;
}

void UpdateActive() {
    const State& s = state();
    detail::active = s.file != nullptr || !s.listeners.empty();
}

constexpr size_t kBufferLimit = 1 << 16;

void AppendNumber(std::string& out, long long n) {
    // The longest long long, with its sign, takes 20 characters, so the conversion cannot run out
    // of room.
    char buf[24];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, n);
    out.append(buf, end);
}

// Writes the shortest digits that read back as the same double, so 2.0 becomes 2 and 0.1 stays
// 0.1. JSON has no NaN or infinity, hence null for those.
void AppendNumber(std::string& out, double d) {
    if (!std::isfinite(d)) {
        out += "null";
        return;
    }
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, d);
    out.append(buf, end);
}

// Bytes of the UTF-8 sequence starting at s[i], or 0 when it is not a valid one.
size_t Utf8Length(std::string_view s, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    // The leading bits give the length: 0xC3 shifted right by 5 is 0x6, so two bytes; 0xE2 shifted
    // by 4 is 0xE, so three. A continuation byte in this place matches no case and gives 0.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k)
        if ((byte(i + k) >> 6) != 0x2) return 0;
    return n;
}

// A JSON string; bytes that are not UTF-8 become U+FFFD so that every line stays valid JSON.
void AppendString(std::string& out, std::string_view s) {
    out += '"';
    for (size_t i = 0; i < s.size();) {
        const char c = s[i];
        const size_t n = Utf8Length(s, i);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            // Only the one bad byte is skipped, so reading picks up again at the next: 0xC3
            // followed by "A" gives one U+FFFD and then the A.
            ++i;
            continue;
        }
        if (n > 1) {
            out.append(s.substr(i, n));
            i += n;
            continue;
        }
        ++i;
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char esc[8];
                    std::snprintf(esc, sizeof esc, "\\u%04x", static_cast<unsigned>(c));
                    out += esc;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

// Empties the buffer whether or not the write succeeds. On failure the trace ends for good: the
// file is closed and cleared before the error is logged, because log::Error raises an event of its
// own, which must not be sent to the failed file.
void WriteOut(State& s) {
    if (!s.file || s.buffer.empty()) return;
    const bool ok = std::fwrite(s.buffer.data(), 1, s.buffer.size(), s.file) == s.buffer.size() &&
                    std::fflush(s.file) == 0;
    s.buffer.clear();
    if (ok) return;
    // Taken before fclose, which may change errno.
    const std::string reason = std::strerror(errno);
    std::fclose(s.file);
    s.file = nullptr;
    UpdateActive();
    log::Error("trace: cannot write " + s.path + " (" + reason + "); the trace stops here");
}

void Deliver(State& s, const Event& e) {
    if (s.file) {
        s.buffer += e.ToJson();
        s.buffer += '\n';
        if (s.buffer.size() >= kBufferLimit) WriteOut(s);
    }
    // By index: a listener may start or stop listening while it is told.
    for (size_t i = 0; i < s.listeners.size(); ++i) {
        // Called through a copy: if the listener starts another subscription the vector may move
        // its elements, and if it ends its own the stored function is destroyed while still
        // running.
        const Listener listener = s.listeners[i].listener;
        listener(e);
    }
}

void DeliverHeld(State& s) {
    while (!s.held.empty()) {
        // Moved out of the queue first, since listeners may add to the queue during delivery. The
        // Event below only views the text in h, which lives until the end of this round.
        HeldEvent h = std::move(s.held.front());
        s.held.erase(s.held.begin());
        std::vector<Field> fields;
        fields.reserve(h.fields.size());
        for (const auto& [name, value] : h.fields) fields.push_back({name, value});
        Deliver(s, Event{h.frame, h.t, h.name, fields});
    }
}

}  // namespace

// --- Values -----------------------------------------------------------------------------------

Value::Value(float f) {
    // Goes through the float's shortest text: 0.1f prints as 0.1, and reading that back gives the
    // double 0.1, where a plain conversion would keep the float's rounding error.
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
    double d = f;
    std::from_chars(buf, end, d);
    v_ = d;
}

std::optional<double> Value::number() const {
    if (const auto* i = std::get_if<long long>(&v_)) return static_cast<double>(*i);
    if (const auto* d = std::get_if<double>(&v_)) return *d;
    return std::nullopt;
}

bool Value::operator==(const Value& other) const {
    // Two whole numbers compare exactly, even beyond a double's precision.
    if (std::holds_alternative<long long>(v_) && std::holds_alternative<long long>(other.v_))
        return v_ == other.v_;
    const std::optional<double> a = number(), b = other.number();
    // Reached when at least one side is not a whole number, so 3 equals 3.0. A bool has no
    // number() and so never equals 1.
    if (a && b) return *a == *b;
    return v_ == other.v_;
}

void Value::AppendJson(std::string& out) const {
    std::visit(
        [&out](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::nullptr_t>)
                out += "null";
            else if constexpr (std::is_same_v<T, bool>)
                out += v ? "true" : "false";
            else if constexpr (std::is_same_v<T, std::string>)
                AppendString(out, v);
            else
                AppendNumber(out, v);
        },
        v_);
}

std::string Value::ToJson() const {
    std::string out;
    AppendJson(out);
    return out;
}

// --- Events -----------------------------------------------------------------------------------

const Value* Event::Find(std::string_view field) const {
    for (const Field& f : fields)
        if (f.name == field) return &f.value;
    return nullptr;
}

std::string Event::ToJson() const {
    std::string out = "{\"frame\":";
    AppendNumber(out, frame);
    out += ",\"t\":";
    AppendNumber(out, t);
    out += ",\"event\":";
    AppendString(out, name);
    for (const Field& f : fields) {
        out += ',';
        AppendString(out, f.name);
        out += ':';
        f.value.AppendJson(out);
    }
    out += '}';
    return out;
}

// Delivers at once, or queues when called from inside a delivery. The outermost call empties the
// queue before it clears the flag, so events raised by held events are also delivered before it
// returns.
void Emit(std::string_view event, std::initializer_list<Field> fields) {
    State& s = state();
    long long frame = 0;
    double t = 0;
    if (const World* w = CurrentWorldOrNull()) {
        frame = w->time().frameCount();
        // Milliseconds are as fine as anyone reads a game's time; frames say the rest.
        t = std::round(w->sceneTime() * 1000) / 1000;
    }
    if (s.delivering) {  // raised while another event is being told: it follows that one
        // Keeps the frame and time of the moment it was raised, and copies names and values
        // because the caller's fields are gone by the time it is delivered.
        HeldEvent h{frame, t, std::string(event), {}};
        for (const Field& f : fields) h.fields.emplace_back(std::string(f.name), f.value);
        s.held.push_back(std::move(h));
        return;
    }
    s.delivering = true;
    Deliver(s, Event{frame, t, event, std::span<const Field>(fields.begin(), fields.size())});
    DeliverHeld(s);
    s.delivering = false;
}

// --- Listeners --------------------------------------------------------------------------------

Subscription Listen(Listener listener) {
    State& s = state();
    const uint64_t id = s.nextId++;
    s.listeners.push_back({id, std::move(listener)});
    UpdateActive();
    return Subscription(id);
}

Subscription::~Subscription() {
    if (id_ == 0) return;
    std::erase_if(state().listeners, [this](const State::Listening& l) { return l.id == id_; });
    UpdateActive();
}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // Takes over the old id and stops that listener when this block ends; without it the old
        // listener would stay registered with nothing left to remove it.
        Subscription gone(id_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

// --- The file ---------------------------------------------------------------------------------

std::string OpenFile(const std::string& path) {
    // The previous file is written out and closed first, so reopening the same path cannot mix its
    // leftover lines into the new trace. This happens even if the new file then fails to open.
    CloseFile();
    State& s = state();
    FILE* f = std::fopen(path.c_str(), "w");
    if (!f) return std::strerror(errno);
    s.file = f;
    s.path = path;
    UpdateActive();
    return "";
}

void Flush() {
    WriteOut(state());
}

void CloseFile() {
    State& s = state();
    if (!s.file) return;
    WriteOut(s);
    // A failed WriteOut has already closed the file and cleared the pointer, so it is checked
    // again to avoid closing twice.
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    UpdateActive();
}

}  // namespace tf::trace
