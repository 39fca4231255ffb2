// Keeps what the code under test logs (and off the console) for as long as it lives.
#pragma once

#include <string>

#include "platform/core/log.h"

namespace tf::test {

class CapturedLog {
  public:
    CapturedLog() {
        log::SetQuiet(true);
        log::CaptureForTests(true);
        log::ClearCaptured();
    }
    ~CapturedLog() {
        log::CaptureForTests(false);
        log::SetQuiet(false);
        log::ClearCaptured();
    }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;
    const std::string& text() const { return log::Captured(); }
};

}  // namespace tf::test
