/*
 * Puts small presentation behaviours into a bare world and checks what they do to their objects
 * after a counted number of frames, each worth 1/60 s. Values a behaviour needs when it is created
 * are set through AddConfigured, which keeps the object inactive until they are in place. Setting
 * the time scale to 0 separates behaviours that count game time from those that carry on while the
 * game is stopped. Misconfigured objects are judged by the captured log, which a test with several
 * cases has to clear between them.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/render/particle_system.h"
#include "platform/render/text_renderer.h"
#include "platform/render/trail_renderer.h"
#include "presentation/fix_pos_button.h"
#include "presentation/layer_text_mesh.h"
#include "presentation/particle_player.h"
#include "presentation/shadow.h"
#include "presentation/time_destroy.h"
#include "presentation/trail_renderer_reset_on_disable.h"
#include "presentation_fixture.h"

namespace tf::presentation_testing {
namespace {

TEST_F(PresentationTest, TimeDestroyEndsItsObjectAfterItsGameTime) {
    for (DestroyStyle kind : {DestroyStyle::SetActive, DestroyStyle::Destroy}) {
        SCOPED_TRACE(static_cast<int>(kind));
        world.time().SetTimeScale(1);
        // A handle turns false once its object is destroyed, so it can be tested afterwards where
        // a raw pointer would dangle.
        Handle<GameObject> obj = Make("Effect");
        AddConfigured<TimeDestroy>(obj.Get(), [&](TimeDestroy& t) {
            t.timeDesTroy = 0.5f;
            t.destroyStyle = kind;
        });
        // The 100 frames at time scale 0 must not count. 20 + 9 = 29 frames make 0.483 s, and the
        // single step after them reaches 30 / 60 = 0.5 s.
        Step(20);
        world.time().SetTimeScale(0);
        Step(100);
        world.time().SetTimeScale(1);
        Step(9);
        ASSERT_TRUE(obj);
        EXPECT_TRUE(obj->activeSelf()) << "29 frames of game time are not yet 0.5 s";
        Step();
        if (kind == DestroyStyle::SetActive) {
            ASSERT_TRUE(obj);
            EXPECT_FALSE(obj->activeSelf());
        } else {
            EXPECT_FALSE(obj);
        }
    }
}

// The countdown must not depend on the object being active: it is switched off before the first
// frame and still has to be gone after 6 frames, which are 0.1 s.
TEST_F(PresentationTest, TimeDestroyAlsoRemovesAnObjectThatWasDeactivated) {
    Handle<GameObject> obj = Make("Effect");
    AddConfigured<TimeDestroy>(obj.Get(), [](TimeDestroy& t) { t.timeDesTroy = 0.1f; });
    obj->SetActive(false);
    Step(6);
    EXPECT_FALSE(obj);
}

TEST_F(PresentationTest, TimeDestroyRejectsATimeOrKindItCannotKeep) {
    struct Case {
        float time;
        int kind;
        std::string error;
    };
    // A negative time, a time that is not a number and a style outside the enum each have to be
    // refused, with both raw values in the message.
    const Case cases[] = {{-1, 0, "stypeDes 0 after timeDesTroy -1 s"},
                          {NAN, 1, "stypeDes 1 after timeDesTroy nan s"},
                          {1, 7, "stypeDes 7 after timeDesTroy 1 s"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // Without this, the error of an earlier case would still be in the log for the next one.
        log::ClearCaptured();
        Handle<GameObject> obj = Make("Odd");
        AddConfigured<TimeDestroy>(obj.Get(), [&](TimeDestroy& t) {
            t.timeDesTroy = c.time;
            t.destroyStyle = static_cast<DestroyStyle>(c.kind);
        });
        // 120 frames are 2 s, longer than the valid 1 s of the last case, so a countdown that had
        // started after all would have ended the object by now.
        Step(120);
        ASSERT_TRUE(obj);
        EXPECT_TRUE(obj->activeSelf());
        EXPECT_NE(logText().find("error: TimeDestroy on Odd: cannot end the object with " + c.error),
                  std::string::npos)
            << logText();
    }
}

TEST_F(PresentationTest, ShadowFollowsItsCasterEveryTickWhileBothExist) {
    GameObject* plane = Make("Plane", {1, 2, 0});
    GameObject* shade = Make("PlaneShadow");
    auto* s = Make("Rig")->AddComponent<Shadow>();
    s->parent = plane;
    s->shadow = shade;
    // The offset is subtracted from the caster's position: (1, 2, 0) - (0.5, 1, -1) = (0.5, 1, 1),
    // and after the move (4, 4, 0) gives (3.5, 3, 1).
    s->posShadow = {0.5f, 1, -1};
    Step();
    EXPECT_EQ(shade->position(), Vec3(0.5f, 1, 1));
    plane->SetPosition({4, 4, 0});
    world.time().SetTimeScale(0);
    Step();
    EXPECT_EQ(shade->position(), Vec3(3.5f, 3, 1)) << "it also follows while paused";
    // With the caster gone the shadow stays where it was last put, and the following frames must
    // not read the destroyed object.
    world.Destroy(plane);
    Step(2);
    EXPECT_EQ(shade->position(), Vec3(3.5f, 3, 1));
}

TEST_F(PresentationTest, ShadowWithoutItsObjectsSaysWhichIsMissing) {
    // Only the caster is set, so the message has to name the shadow as the missing one.
    Make("Rig")->AddComponent<Shadow>()->parent = Make("Plane");
    Step(2);
    EXPECT_NE(logText().find("error: Shadow on Rig: shadow is not set"), std::string::npos) << logText();
}

TEST_F(PresentationTest, TrailResetOnDisableForgetsThePathWhenDeactivated) {
    GameObject* missile = Make("Missile");
    auto* trail = missile->AddComponent<TrailRenderer>();
    // The behaviour picks up the trail on its own object by itself, so the trail is added first.
    auto* reset = missile->AddComponent<TrailRenderer_ResetOnDisable>();
    EXPECT_EQ(reset->trailRenderer, trail);
    for (float x : {0.0f, 1.0f, 2.0f}) {
        missile->SetPosition({x, 0, 0});
        // The trail is advanced by hand and the world is not stepped, so each of the three
        // positions leaves exactly one point.
        trail->Advance(0.01f);
    }
    ASSERT_EQ(trail->positionCount(), 3);
    // The points must be gone as soon as the object is switched off, with no frame in between.
    // Otherwise the trail would join the old place to (9, 9) when the object is used again.
    missile->SetActive(false);
    EXPECT_EQ(trail->positionCount(), 0);
    missile->SetPosition({9, 9, 0});
    missile->SetActive(true);
    trail->Advance(0.01f);
    ASSERT_EQ(trail->positionCount(), 1);
    EXPECT_EQ(trail->GetPosition(0), Vec2(9, 9)) << "no streak from the old place";
}

TEST_F(PresentationTest, TrailResetOnDisableWithoutATrailWarnsAndStaysHarmless) {
    GameObject* obj = Make("Bare");
    obj->AddComponent<TrailRenderer_ResetOnDisable>();
    obj->SetActive(false);
    EXPECT_NE(logText().find("warning: TrailRenderer_ResetOnDisable on Bare: it has no trail"),
              std::string::npos);
}

TEST_F(PresentationTest, FixPosButtonGathersItsButtonsAfterAFifthOfASecond) {
    GameObject* panel = Make("Panel", {10, 0, -5});
    Handle<GameObject> play = Make("ButtonPlay", {3, 4, 0});
    Handle<GameObject> gone = Make("ButtonGone");
    AddConfigured<FixPosButton>(panel, [&](FixPosButton& f) { f.button = {play, gone}; });
    // One button is destroyed before the gathering, so the list holds an empty handle that has to
    // be skipped; that is why the panel ends with one child.
    world.Destroy(gone.Get());
    // 11 frames are 0.183 s and the twelfth makes 0.2 s.
    Step(11);
    EXPECT_EQ(play->parent(), nullptr) << "not before 0.2 s";
    Step();
    EXPECT_EQ(play->parent(), panel);
    // In x and y the button keeps its place in the world: 3 - 10 = -7 and 4 - 0 = 4. Depth is not
    // kept, as that would give 0 - (-5) = 5; the local z becomes -20 instead.
    EXPECT_EQ(play->localPosition(), Vec3(-7, 4, -20));
    EXPECT_EQ(panel->childCount(), 1);
}

TEST_F(PresentationTest, LayerTextMeshSetsTheDrawOrderOfItsRenderer) {
    GameObject* label = Make("Label");
    auto* text = label->AddComponent<TextRenderer>();
    AddConfigured<LayerTextMesh>(label, [](LayerTextMesh& l) { l.SortLayer = 7; });
    // No frame has run yet, so the order must be applied as soon as the object becomes active.
    EXPECT_EQ(text->sortingOrder, 7);
    // Without a renderer there is nothing to set, and the call only has to get through.
    AddConfigured<LayerTextMesh>(Make("NoRenderer"), [](LayerTextMesh& l) { l.SortLayer = 7; });
}

// --- ParticlePlayer: stops the game where that is meant, never in the Play scene.

class PresentationParticlePlayerTest : public PresentationTest {
  protected:
    // The effect object with three inactive particle objects under it.
    ParticlePlayer* MakeEffect() {
        GameObject* root = Make("Fireworks");
        ParticleSystem* systems[3];
        for (int i = 0; i < 3; ++i) {
            GameObject* o = world.CreateObject("Particle" + std::to_string(i + 1), root);
            // Each particle object is switched off in its own right, so it stays inactive when
            // AddConfigured switches the root back on.
            o->SetActive(false);
            systems[i] = o->AddComponent<ParticleSystem>();
            // One burst, no steady emission and a lifetime far beyond the test: the first
            // particles survive, and their age tells how long the system has been advanced.
            systems[i]->burstCount = 5;
            systems[i]->emissionRate = 0;
            systems[i]->lifetime = 100;
        }
        return AddConfigured<ParticlePlayer>(root, [&](ParticlePlayer& p) {
            p.particle1 = systems[0];
            p.particle2 = systems[1];
            p.particle3 = systems[2];
        });
    }
    static float OldestAge(const ParticleSystem& ps) {
        // A system without particles gives 0, the same as one that has not been advanced.
        float age = 0;
        for (const Particle& p : ps.particles()) age = std::max(age, p.age);
        return age;
    }
};

TEST_F(PresentationParticlePlayerTest, OutsideThePlaySceneStopsTheGameAndRunsTheEffectOnRealTime) {
    ParticlePlayer* effect = MakeEffect();
    // The game is stopped by creating the effect, before any frame has run.
    EXPECT_EQ(world.time().timeScale(), 0);
    Step();
    // The message is matched by its text, so the spelling here has to stay that of the receiving
    // method.
    effect->gameObject()->SendMessage("PlayPaticle1");
    EXPECT_TRUE(effect->isPlay);
    EXPECT_NE(logText().find("Play particle: true"), std::string::npos) << logText();
    for (const Handle<ParticleSystem>* p : {&effect->particle1, &effect->particle2, &effect->particle3})
        EXPECT_TRUE((*p)->gameObject()->activeSelf());
    ASSERT_TRUE(effect->particle1->isPlaying());
    Step(30);
    // 31 / 60 is about 0.517 s. Counted in game time the age would still be 0, since the scale is
    // 0 throughout.
    EXPECT_NEAR(OldestAge(*effect->particle1), 31 / 60.0f, 1e-3f) << "advanced on real time while stopped";
}

TEST_F(PresentationParticlePlayerTest, InThePlaySceneLeavesTheTimeScaleAndWarns) {
    ParticlePlayer* effect = nullptr;
    // The effect is built while the scene loads, because the scene's name decides how it behaves;
    // the pointer is filled in then and checked after the first frame.
    world.RegisterScene("GamePlay", [&](World&) { effect = MakeEffect(); });
    world.time().SetTimeScale(2);
    world.LoadScene("GamePlay");
    Step();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(world.time().timeScale(), 2);
    EXPECT_NE(logText().find("warning: PlayPaticle on Fireworks: the Play scene keeps its time scale"),
              std::string::npos)
        << logText();
    EXPECT_FALSE(effect->particle1->isPlaying());
}

TEST_F(PresentationParticlePlayerTest, WithoutItsFirstEffectSaysSoAndStillActivatesTheOthers) {
    GameObject* root = Make("Fireworks");
    GameObject* other = world.CreateObject("Particle2", root);
    other->SetActive(false);
    auto* ps = other->AddComponent<ParticleSystem>();
    // Only the second system is given. The missing first one must be reported without keeping the
    // second from being activated.
    auto* effect = AddConfigured<ParticlePlayer>(root, [&](ParticlePlayer& p) { p.particle2 = ps; });
    effect->PlayAll();
    Step(2);
    EXPECT_TRUE(other->activeSelf());
    EXPECT_NE(logText().find("error: PlayPaticle on Fireworks: particle1 is not set"), std::string::npos);
}

}  // namespace
}  // namespace tf::presentation_testing
