/*
 * Steps an animator by hand with chosen time deltas and reads back the pose, state name, state
 * time and event counts that result. A clip goes into a controller as a state, the controller is
 * handed to the animator, and an advance picks the state, moves its playhead, poses the object and
 * its children, and calls the event methods by name. Nothing moves between explicit steps, so
 * expected values follow from the sum of the deltas. Most tests advance the animator directly; two
 * go through the renderer, which walks its own list of live animators.
 */
#include "platform/render/animator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"

namespace tf {
namespace {

// Counts the animation events that reach its object.
class Probe : public ComponentT<Probe, Behaviour> {
  public:
    // Clip events carry only a method name, so a name used in a clip below must match one bound
    // here.
    Probe() {
        BindMethod("OnStart", &Probe::OnStart);
        BindMethod("OnStep", &Probe::OnStep);
        BindMethod("Hide", &Probe::Hide);
        BindMethod("RemoveAnimator", &Probe::RemoveAnimator);
    }
    void OnStart() { ++starts; }
    void OnStep() { ++steps; }
    void Hide() { gameObject()->SetActive(false); }
    // Called from an event, this takes away the very animator whose advance is still running.
    void RemoveAnimator() { gameObject()->RemoveComponent(gameObject()->GetComponent<Animator>()); }
    int starts = 0;
    int steps = 0;
};

class AnimatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        obj = world.CreateObject("Robot");
        probe = obj->AddComponent<Probe>();
        anim = obj->AddComponent<Animator>();
    }
    // The only state has no conditions, so it is always the one chosen. Each call builds a new
    // controller, and playing again starts the clip from 0.
    void Play(AnimationClip clip) {
        auto ctl = std::make_shared<AnimatorController>();
        ctl->AddState("Only", {}, std::move(clip));
        anim->controller = ctl;
    }
    // Game time and real time get the same delta, so unscaledTime makes no difference to tests
    // that step this way.
    void Run(int frames, float dt) {
        for (int i = 0; i < frames; ++i) anim->Advance(dt, dt);
    }
    World world;
    GameObject* obj = nullptr;
    Probe* probe = nullptr;
    Animator* anim = nullptr;
};

TEST_F(AnimatorTest, TheFirstStateWhoseConditionsHoldPlays) {
    auto ctl = std::make_shared<AnimatorController>();
    using C = AnimatorCondition;
    // Order is priority here: with dead set, mode 2 and speed 3, the first three states all
    // qualify and Dead wins. Idle has no conditions, so it must come last or it would hide
    // whatever follows it.
    ctl->AddState("Dead", {C::True("dead")}, {});
    ctl->AddState("Attack", {C::Equals("mode", 2), C::False("stunned")}, {});
    ctl->AddState("Walk", {C::Greater("speed", 0)}, {});
    ctl->AddState("Back", {C::Less("speed", 0)}, {});
    ctl->AddState("Idle", {}, {});
    struct Case {
        bool dead, stunned;
        int mode, speed;
        const char* state;
    };
    const Case cases[] = {
        {false, false, 0, 0, "Idle"},   {false, false, 0, 3, "Walk"}, {false, false, 0, -1, "Back"},
        {false, false, 2, 3, "Attack"}, {false, true, 2, 3, "Walk"},  {true, false, 2, 3, "Dead"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // A new animator for each case keeps parameters set by one case from leaking into the
        // next, while all of them share one controller.
        Animator* a = obj->AddComponent<Animator>();
        a->controller = ctl;
        a->SetBool("dead", c.dead);
        a->SetBool("stunned", c.stunned);
        a->SetInteger("mode", c.mode);
        a->SetInteger("speed", c.speed);
        a->Advance(0.01f, 0.01f);
        EXPECT_EQ(a->currentState(), c.state);
        EXPECT_EQ(a->GetInteger("speed"), c.speed);
        EXPECT_EQ(a->GetBool("dead"), c.dead);
    }
    EXPECT_FALSE(anim->GetBool("never set"));
    EXPECT_EQ(anim->GetInteger("never set"), 0);
}

TEST_F(AnimatorTest, ChangingStateRestartsItsClipButSettingTheSameValueDoesNot) {
    auto ctl = std::make_shared<AnimatorController>();
    ctl->AddState("Run", {AnimatorCondition::True("run")},
                  AnimationClip{}.Key("", AnimProperty::PositionX, 1, 1));
    ctl->AddState("Idle", {}, AnimationClip{}.Key("", AnimProperty::PositionX, 1, 1));
    anim->controller = ctl;
    Run(3, 0.25f);
    EXPECT_EQ(anim->currentState(), "Idle");
    EXPECT_FLOAT_EQ(anim->stateTime(), 0.75f);
    // An unset bool already reads false, so this changes nothing and time runs on from 0.75 to
    // 0.875.
    anim->SetBool("run", false);
    Run(1, 0.125f);
    EXPECT_FLOAT_EQ(anim->stateTime(), 0.875f);
    anim->SetBool("run", true);
    // The step that switches state also counts towards the new clip, which is why the time reads
    // 0.125 and not 0.
    Run(1, 0.125f);
    EXPECT_EQ(anim->currentState(), "Run");
    EXPECT_FLOAT_EQ(anim->stateTime(), 0.125f);
}

TEST_F(AnimatorTest, ClipsMoveTurnScaleTintAndSwitchChildren) {
    GameObject* body = world.CreateObject("Body", obj);
    auto* sprite = body->AddComponent<SpriteRenderer>();
    GameObject* flag = world.CreateObject("Flag", body);
    AnimationClip clip;
    clip.loop = false;
    // Paths are relative to the animator's object: empty means the object itself, and "Body/Flag"
    // a grandchild. After the property come the time and the value.
    clip.Key("", AnimProperty::PositionX, 0, 0).Key("", AnimProperty::PositionX, 1, 2);
    clip.Key("", AnimProperty::Rotation, 0, 0).Key("", AnimProperty::Rotation, 1, 90);
    clip.Key("", AnimProperty::ScaleY, 0, 1).Key("", AnimProperty::ScaleY, 1, 3);
    clip.Key("Body", AnimProperty::ColorA, 0, 1).Key("Body", AnimProperty::ColorA, 1, 0);
    clip.Key("Body/Flag", AnimProperty::Active, 0, 1).Key("Body/Flag", AnimProperty::Active, 0.5f, 0);
    Play(clip);

    // A quarter of the way between the keys: x is 0.25 * 2, rotation 0.25 * 90, y scale 1 + 0.25 *
    // 2 and alpha 1 - 0.25. The x scale and red have no track and keep their values.
    Run(1, 0.25f);
    EXPECT_FLOAT_EQ(obj->localPosition().x, 0.5f);
    EXPECT_FLOAT_EQ(obj->localRotation(), 22.5f);
    EXPECT_FLOAT_EQ(obj->localScale().y, 1.5f);
    EXPECT_FLOAT_EQ(obj->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(sprite->color.a, 0.75f);
    EXPECT_FLOAT_EQ(sprite->color.r, 1.0f);
    // Switches are not blended: on until the key that turns them off.
    EXPECT_TRUE(flag->activeSelf());
    // The playhead is at 0.375, still short of the key at 0.5; the next step takes it to 0.625,
    // past it.
    Run(1, 0.125f);
    EXPECT_TRUE(flag->activeSelf());
    Run(1, 0.25f);
    EXPECT_FALSE(flag->activeSelf());

    // Played once, it holds the last pose.
    Run(4, 0.25f);
    EXPECT_FLOAT_EQ(obj->localPosition().x, 2.0f);
    EXPECT_FLOAT_EQ(anim->stateTime(), 1.0f);
}

TEST_F(AnimatorTest, LoopingClipsWrap) {
    Play(AnimationClip{}.Key("", AnimProperty::PositionY, 0, 0).Key("", AnimProperty::PositionY, 1, 4));
    // 1.25 seconds into a one-second clip is 0.25 into its second round, where y is a quarter of
    // 4.
    Run(5, 0.25f);
    EXPECT_FLOAT_EQ(anim->stateTime(), 0.25f);
    EXPECT_FLOAT_EQ(obj->localPosition().y, 1.0f);
}

TEST_F(AnimatorTest, EventsFireEachTimeThePlayheadPassesThem) {
    AnimationClip clip;
    clip.length = 1;
    clip.Event(0, "OnStart").Event(0.5f, "OnStep");
    Play(clip);
    Run(1, 0);  // entering the state reaches time 0, even while paused
    EXPECT_EQ(probe->starts, 1);
    Run(8, 0.25f);  // to exactly the end of the second round
    // Starts fired at 0 and 1, steps at 0.5 and 1.5. The playhead stands at exactly 2, and the
    // start due there belongs to the third round, so it waits for the next step.
    EXPECT_EQ(probe->starts, 2);
    EXPECT_EQ(probe->steps, 2);
    Run(1, 0.25f);  // the third round begins
    EXPECT_EQ(probe->starts, 3);

    // One long frame fires every round it spans.
    AnimationClip again = clip;
    Play(again);
    probe->starts = probe->steps = 0;
    // From 0 to 2.75 the playhead passes starts at 0, 1 and 2 and steps at 0.5, 1.5 and 2.5.
    // Without the restart by Play, the start at 0 would be missed.
    Run(1, 2.75f);
    EXPECT_EQ(probe->starts, 3);
    EXPECT_EQ(probe->steps, 3);
}

TEST_F(AnimatorTest, OnceClipsFireTheirEventsOnce) {
    AnimationClip clip;
    clip.loop = false;
    clip.Event(0.5f, "OnStep").Event(1, "OnStart");
    Play(clip);
    // Five seconds in all, far beyond the end; the event lying exactly on the end still fires, and
    // just once.
    Run(20, 0.25f);
    EXPECT_EQ(probe->steps, 1);
    EXPECT_EQ(probe->starts, 1);
}

TEST_F(AnimatorTest, AnEventThatHidesTheObjectEndsTheFrame) {
    AnimationClip clip;
    clip.length = 1;
    clip.Event(0.25f, "Hide").Event(0.5f, "OnStep");
    Play(clip);
    // This one step spans both events, so only the hiding at 0.25 can keep the one at 0.5 from
    // firing.
    Run(1, 0.75f);
    EXPECT_FALSE(obj->activeSelf());
    EXPECT_EQ(probe->steps, 0);
}

TEST_F(AnimatorTest, AnEventThatRemovesTheAnimatorEndsItsFrameAndItIsGoneAfter) {
    Renderer renderer(world, RendererConfig{RendererConfig::Mode::None});
    AnimationClip clip;
    clip.length = 1;
    clip.Event(0.25f, "RemoveAnimator").Event(0.5f, "OnStep");
    Play(clip);
    // The handle can be asked whether the animator still exists; the raw pointer must not be used
    // once the event has removed it.
    Handle<Animator> handle(anim);
    renderer.Animate(0.75f, 0.75f);
    EXPECT_EQ(probe->steps, 0) << "the removed animator fires nothing more";
    EXPECT_FALSE(handle);
    EXPECT_EQ(obj->GetComponent<Animator>(), nullptr);
    EXPECT_EQ(renderer.registry().animators.size(), 0u);
    renderer.Animate(0.75f, 0.75f);
    EXPECT_EQ(probe->steps, 0);
}

TEST_F(AnimatorTest, GameTimeRealTimeAndSpeed) {
    // A lone key at 10 makes the clip long enough that the 1.5 seconds gained over all cases never
    // wrap.
    Play(AnimationClip{}.Key("", AnimProperty::PositionX, 10, 10));
    struct Case {
        bool unscaled;
        float speed, dt, realDt, advanced;
    };
    // Game time counts unless unscaled is set, then real time does, and speed multiplies it: 2 *
    // 0.5 gives 1. A negative speed holds the clip still and does not play it backwards.
    const Case cases[] = {
        {false, 1, 0, 0.5f, 0},    // paused game: stands still
        {true, 1, 0, 0.5f, 0.5f},  // a pause-menu animator keeps moving
        {false, 2, 0.5f, 0.5f, 1},
        {false, -1, 0.5f, 0.5f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "unscaled " << c.unscaled << " speed " << c.speed);
        anim->unscaledTime = c.unscaled;
        anim->speed = c.speed;
        // The same animator carries on through the cases, so only the difference in state time is
        // compared.
        float before = anim->stateTime();
        anim->Advance(c.dt, c.realDt);
        EXPECT_FLOAT_EQ(anim->stateTime() - before, c.advanced);
    }
}

TEST_F(AnimatorTest, TheRendererAdvancesLiveAnimatorsAndReuseRestarts) {
    Renderer renderer(world, RendererConfig{RendererConfig::Mode::None});
    EXPECT_TRUE(renderer.registry().animators.Contains(*anim));  // adopted
    Play(AnimationClip{}.Key("", AnimProperty::PositionX, 0, 0).Key("", AnimProperty::PositionX, 1, 1));
    renderer.Animate(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(obj->localPosition().x, 0.5f);

    obj->SetActive(false);
    EXPECT_FALSE(renderer.registry().animators.Contains(*anim));
    renderer.Animate(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(obj->localPosition().x, 0.5f);

    // Back from the pool: the clip starts over.
    obj->SetActive(true);
    // Carrying on from 0.5 would give 0.75; 0.25 shows that the playhead went back to 0.
    renderer.Animate(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(obj->localPosition().x, 0.25f);
}

TEST_F(AnimatorTest, BadClipDataIsReportedAndSkipped) {
    log::CaptureForTests(true);
    log::SetQuiet(true);
    log::ClearCaptured();
    AnimationClip clip;
    clip.name = "wobble";
    // The key with no valid time is dropped and the other two are sorted, leaving 0 at time 0 and
    // 1 at time 1, hence 0.5 halfway.
    clip.tracks.push_back(
        {"", AnimProperty::PositionX, {{1, 1}, {std::numeric_limits<float>::quiet_NaN(), 5}, {0, 0}}});
    clip.tracks.push_back({"No/Such/Child", AnimProperty::ColorA, {{0, 0}}});
    Play(clip);
    // The bad key is reported by the time the clip is handed over, before any step; the missing
    // child is looked for in the log only after stepping.
    EXPECT_NE(log::Captured().find("\"wobble\""), std::string::npos);
    Run(1, 0.5f);
    Run(1, 0);
    EXPECT_FLOAT_EQ(obj->localPosition().x, 0.5f);  // the remaining keys, put in order
    const std::string& said = log::Captured();
    EXPECT_NE(said.find("No/Such/Child"), std::string::npos);
    // The fixture does not restore the log settings, so the test does. The checks above are
    // EXPECTs, which let it get here even when they fail.
    log::CaptureForTests(false);
    log::SetQuiet(false);
}

}  // namespace
}  // namespace tf
