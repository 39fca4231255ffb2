// A frame-stepping harness around Input for the input tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/input.h"

namespace tf::testing {

using Type = PlatformEvent::Type;

inline PlatformEvent Ev(Type type, Vec2 pos = {}, int finger = 0) {
    PlatformEvent e;
    e.type = type;
    e.pos = pos;
    e.finger = finger;
    return e;
}

inline std::vector<Type> EventTypes(const Input& in) {
    std::vector<Type> out;
    for (const PlatformEvent& e : in.events()) out.push_back(e.type);
    return out;
}

class InputFixture : public ::testing::Test {
  protected:
    // Runs the next frame with these polled events.
    void Step(const std::vector<PlatformEvent>& polled = {}) { input.BeginFrame(++frame, polled); }
    void StepTo(long long target) {
        while (frame < target) Step();
    }
    // The primary pointer as three letters: D (down this frame), H (held), U (up this frame).
    std::string PointerState() const {
        std::string s = "___";
        if (input.GetMouseButtonDown()) s[0] = 'D';
        if (input.GetMouseButton()) s[1] = 'H';
        if (input.GetMouseButtonUp()) s[2] = 'U';
        return s;
    }

    Input input;
    long long frame = 0;
};

}  // namespace tf::testing
