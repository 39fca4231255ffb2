/*
 * Passes each message through Write, which adds the level prefix and a newline and hands the same
 * text to stderr, the log file and a memory buffer, as the flags in one shared Sink allow.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>

namespace tf::log {

namespace {
struct Sink {
    std::unique_ptr<std::ofstream> file;
    bool capture = false;
    bool quiet = false;
    std::string captured;
};
// Built on first use, so logging also works from constructors of other static objects.
Sink& sink() {
    static Sink s;
    return s;
}
void Write(const char* level, const std::string& line) {
    Sink& s = sink();
    std::string text = std::string(level) + line + "\n";
    if (!s.quiet) std::cerr << text << std::flush;
    if (s.file && *s.file) *s.file << text << std::flush;
    if (s.capture) s.captured += text;
}
}  // namespace

void Info(const std::string& line) {
    Write("", line);
}
void Warning(const std::string& line) {
    Write("warning: ", line);
}
void Error(const std::string& line) {
    Write("error: ", line);
}

void SetFile(const std::string& path) {
    Sink& s = sink();
    // The old file is closed before the new one is tried, so after a failed open the warning goes
    // only to stderr and the capture.
    s.file.reset();
    if (path.empty()) return;
    // Append mode keeps what earlier runs wrote.
    s.file = std::make_unique<std::ofstream>(path, std::ios::app);
    if (!*s.file) {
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

}  // namespace tf::log
