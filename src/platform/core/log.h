// Plain-text diagnostics: message, warning and error lines to stderr and the log file.
#pragma once

#include <string>

namespace tf::log {

void Info(const std::string& line);
void Warning(const std::string& line);
void Error(const std::string& line);
// Also append every line to this file from now on (empty path: stop).
void SetFile(const std::string& path);
// Lines are kept in memory too, so tests can check what was said.
void CaptureForTests(bool on);
const std::string& Captured();
void ClearCaptured();
// Silences stderr (the file and capture still get the lines).
void SetQuiet(bool quiet);

}  // namespace tf::log
