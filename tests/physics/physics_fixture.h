// A world with physics, stepped frame by frame in the engine's phase order, and a behaviour
// that writes down every trigger event it hears.
#pragma once

#include "support/step_world.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"

namespace tf::test {

// Lines read "receiver>kind:other", e.g. "a>enter:b".
class TriggerRecorder : public ComponentT<TriggerRecorder, Behaviour> {
  public:
    std::vector<std::string>* log = nullptr;
    std::string label;  // defaults to the object's name

    void OnTriggerEnter2D(Collider2D& other) override { Note("enter", other); }
    void OnTriggerStay2D(Collider2D& other) override { Note("stay", other); }
    void OnTriggerExit2D(Collider2D& other) override { Note("exit", other); }

  private:
    void Note(const char* kind, Collider2D& other) {
        if (log)
            log->push_back((label.empty() ? gameObject()->name() : label) + ">" + kind + ":" +
                           other.gameObject()->name());
    }
};

using Lines = std::vector<std::string>;

class PhysicsTest : public ::testing::Test {
  protected:
    PhysicsTest() {
        log::CaptureForTests(true);
        log::SetQuiet(true);
        log::ClearCaptured();
    }
    ~PhysicsTest() override {
        log::SetQuiet(false);
        log::CaptureForTests(false);
    }

    void Frame(int frames = 1) {
        StepWorld(world, frames, [this] { physics.Step(world.time().deltaTime()); });
    }

    // An object with a circle collider that records what it hears into `events`.
    GameObject* Circle(const std::string& name, Vec3 pos, float radius = 0.5f, GameObject* parent = nullptr) {
        GameObject* o = world.CreateObject(name, parent);
        o->SetPosition(pos);
        o->AddComponent<CircleCollider2D>()->radius = radius;
        o->AddComponent<TriggerRecorder>()->log = &events;
        return o;
    }

    // The events heard since the last call.
    Lines Take() {
        Lines out = std::move(events);
        events.clear();
        return out;
    }

    static Lines Names(const std::vector<Collider2D*>& list) {
        Lines out;
        for (Collider2D* c : list) out.push_back(c->gameObject()->name());
        return out;
    }

    Lines events;  // first in, last out: recorders may still hold it while the world tears down
    World world;
    Physics physics{world};
};

}  // namespace tf::test
