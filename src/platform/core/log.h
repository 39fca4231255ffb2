// Plain-text diagnostics: message, warning and error lines to stderr and the log file. Every
// warning and error is also a "problem" event of the trace.
#pragma once

#include <string>

namespace tf::log {

void Info(const std::string& line);
void Warning(const std::string& line);
void Error(const std::string& line);
// For the log file only (and the capture): facts worth keeping that a player need not read,
// such as the drivers a run uses.
void Record(const std::string& line);
// Also append every line to this file from now on (empty path: stop).
void SetFile(const std::string& path);
// Lines are kept in memory too, so tests can check what was said.
void CaptureForTests(bool on);
const std::string& Captured();
void ClearCaptured();
// Silences stderr (the file and capture still get the lines).
void SetQuiet(bool quiet);
// Info lines stay off stderr (warnings and errors still go there), for runs whose stderr must
// carry only what went wrong, such as player scripts.
void SetInfoQuiet(bool quiet);

}  // namespace tf::log
