// A bare world for the presentation behaviours, stepped frame by frame in the engine's phase
// order, with the log captured and the anchoring screen back at the design canvas.
#pragma once

#include "support/step_world.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "presentation/anchor_points.h"

namespace tf::presentation_testing {

class PresentationTest : public ::testing::Test {
  protected:
    PresentationTest() {
        log::ClearCaptured();
        log::CaptureForTests(true);
        log::SetQuiet(true);
    }
    ~PresentationTest() override {
        AnchorPoints::screenSize = {Screen::kWidth, Screen::kHeight};
        log::CaptureForTests(false);
        log::SetQuiet(false);
        log::ClearCaptured();
    }

    void Step(int frames = 1) { test::StepWorld(world, frames); }

    GameObject* Make(const std::string& name, Vec3 pos = {}) {
        GameObject* o = world.CreateObject(name);
        o->SetPosition(pos);
        return o;
    }

    // Adds T to a fresh object and lets `configure` set its scene-set values before its
    // creation hooks run, as they would on a copied template.
    template <class T, class Configure>
    T* AddConfigured(GameObject* obj, Configure configure) {
        obj->SetActive(false);
        T* c = obj->AddComponent<T>();
        configure(*c);
        obj->SetActive(true);
        return c;
    }

    static const std::string& logText() { return log::Captured(); }

    World world;
};

}  // namespace tf::presentation_testing
