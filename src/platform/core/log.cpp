/*
 * Turns each message into one line with its level prefix and hands it to stderr, the log file and
 * an in-memory capture, as the flags of one shared sink allow. The four line functions take the
 * same lock before they read the sink, so lines from different threads do not mix. Warnings and
 * errors then raise a trace event while still holding that lock.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>

#include "platform/core/trace.h"

namespace tf::log {

namespace {
struct Sink {
    std::unique_ptr<std::ofstream> file;
    bool capture = false;
    bool quiet = false;
    bool infoQuiet = false;
    std::string captured;
};
Sink& sink() {
    static Sink s;
    return s;
}
// Pictures are painted on worker threads, and a painting that fails says so from there.
std::recursive_mutex& lineLock() {
    // Recursive because the trace event raised under the lock can lead back here on the same
    // thread: a trace file that fails to write calls Error.
    static std::recursive_mutex m;
    return m;
}
enum class To { Everywhere, FileOnly };
void Write(const char* level, const std::string& line, To to) {
    Sink& s = sink();
    std::string text = std::string(level) + line + "\n";
    if (!s.quiet && to == To::Everywhere) std::cerr << text << std::flush;
    if (s.file && *s.file) *s.file << text << std::flush;
    if (s.capture) s.captured += text;
}
}  // namespace

void Info(const std::string& line) {
    std::lock_guard lock(lineLock());
    Write("", line, sink().infoQuiet ? To::FileOnly : To::Everywhere);
}
void Warning(const std::string& line) {
    std::lock_guard lock(lineLock());
    Write("warning: ", line, To::Everywhere);
    TF_TRACE("problem", {"level", "warning"}, {"message", line});
}
void Error(const std::string& line) {
    std::lock_guard lock(lineLock());
    Write("error: ", line, To::Everywhere);
    TF_TRACE("problem", {"level", "error"}, {"message", line});
}
void Record(const std::string& line) {
    std::lock_guard lock(lineLock());
    Write("", line, To::FileOnly);
}

void SetFile(const std::string& path) {
    Sink& s = sink();
    s.file.reset();
    if (path.empty()) return;
    s.file = std::make_unique<std::ofstream>(path, std::ios::app);
    if (!*s.file) {
        // Dropped before the warning, so that Write finds no file and the line goes to the other
        // outputs.
        s.file.reset();
        Warning("cannot write the log file " + path);
    }
}
void CaptureForTests(bool on) {
    sink().capture = on;
}
const std::string& Captured() {
    return sink().captured;
}
void ClearCaptured() {
    sink().captured.clear();
}
void SetQuiet(bool quiet) {
    sink().quiet = quiet;
}
void SetInfoQuiet(bool quiet) {
    sink().infoQuiet = quiet;
}

}  // namespace tf::log
