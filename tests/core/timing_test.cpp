/*
 * Checks sequences, scheduled calls and the game clock by noting the frame number at which each
 * piece of code runs. Seq holds the coroutines and Sched the method called by name; a test starts
 * one, steps a set number of frames and compares the numbers. A frame lasts 1/60 s, so 0.5 s at
 * scale 1 means 30 frames. Two short tests at the end cover random ranges and rounding.
 */
#include <vector>

#include "world_fixture.h"

namespace tf::test {
namespace {

// Records the frame on which each step of a sequence resumed.
class Seq : public ComponentT<Seq, Behaviour> {
  public:
    std::vector<long long> marks;
    bool finished = false;
    long long Now() const { return gameObject()->world()->time().frameCount(); }

    // The first mark is written during StartCoroutine, before any wait, so marks[0] is the
    // starting frame and marks[1] the frame of resumption.
    Task GameWait(float t) {
        marks.push_back(Now());
        co_await WaitSeconds(t);
        marks.push_back(Now());
        finished = true;
    }
    Task RealWait(float t) {
        co_await WaitRealSeconds(t);
        marks.push_back(Now());
        finished = true;
    }
    // A cycle costs two frames: one for NextFrame and one for the short wait, which takes a full
    // frame although 0.001 s is far less than 1/60 s.
    Task EnemyCycle(int cycles) {  // one frame plus a tiny game-time wait, as an enemy steps
        for (int i = 0; i < cycles; ++i) {
            co_await NextFrame();
            co_await WaitSeconds(0.001f);
            marks.push_back(Now());
        }
    }
    Task Inner() {
        co_await WaitSeconds(0.1f);
        marks.push_back(Now());
    }
    // The negative sign tells the outer mark from the inner one in the shared list.
    Task Outer() {
        co_await Inner();
        marks.push_back(-Now());
        finished = true;
    }
    // Has no end of its own, so it stops just when something outside ends it.
    Task Forever() {
        for (;;) co_await NextFrame();
    }
    Task DeactivateSelf() {
        co_await NextFrame();
        gameObject()->SetActive(false);
        marks.push_back(Now());  // the step in progress still completes
        co_await NextFrame();
        // Reached only if the sequence outlived its object's deactivation, so a -1 in the list is
        // a failure.
        marks.push_back(-1);
    }
    Task Throws() {
        // Waiting first moves the throw out of StartCoroutine and into the world's own stepping.
        co_await NextFrame();
        throw std::runtime_error("boom");
    }
};

struct Sched : ComponentT<Sched, Behaviour> {
    std::vector<long long> calls;
    // Invoke and its relatives look methods up by this string, so the binding has to exist before
    // the first call.
    void Awake() override { BindMethod("Tick", &Sched::Tick); }
    void Tick() { calls.push_back(gameObject()->world()->time().frameCount()); }
};

class TimingTest : public WorldTest {
  protected:
    // Created while the world is at frame 0, so marks are absolute frame numbers. The world is a
    // base class member and is already built here.
    Seq* seq = world.CreateObject("s")->AddComponent<Seq>();
};

TEST_F(TimingTest, GameWaitsFollowTheTimeScale) {
    struct Case {
        float scale;
        float wait;
        long long frames;  // frames until it resumes
    };
    // At scale 2 a frame advances the game clock by 2/60 s, so 0.5 s takes 15 frames. Waits of
    // zero, below zero or shorter than a frame still cost one frame.
    for (Case c : {Case{1, 0.5f, 30}, Case{2, 0.5f, 15}, Case{1, 0.0001f, 1}, Case{1, 0, 1}, Case{1, -3, 1},
                   Case{2, 1.0f / 60, 1}}) {
        World& w = world;
        w.time().SetTimeScale(c.scale);
        seq->marks.clear();
        seq->StartCoroutine(seq->GameWait(c.wait));
        // The frame counter runs on from case to case, so only the distance from this start can be
        // compared.
        long long start = seq->marks[0];
        Step(100);
        ASSERT_EQ(seq->marks.size(), 2u) << c.scale << " " << c.wait;
        EXPECT_EQ(seq->marks[1] - start, c.frames) << "scale " << c.scale << " wait " << c.wait;
    }
}

TEST_F(TimingTest, GameWaitsFreezeWhilePausedAndRealWaitsRun) {
    world.time().SetTimeScale(0);
    seq->StartCoroutine(seq->GameWait(0));
    Step(120);
    EXPECT_EQ(seq->marks.size(), 1u) << "a game-time wait never ends at time scale 0";
    auto* other = world.CreateObject("o")->AddComponent<Seq>();
    other->StartCoroutine(other->RealWait(0.5f));
    // Half a second of real time is 30 frames whatever the time scale: not finished after 29,
    // finished after one more.
    Step(29);
    EXPECT_FALSE(other->finished);
    Step(1);
    EXPECT_TRUE(other->finished);
    world.time().SetTimeScale(1);
    Step();
    EXPECT_EQ(seq->marks.size(), 2u);
}

TEST_F(TimingTest, EnemyCycleTakesTwoFramesAtNormalAndDoubleSpeed) {
    for (float scale : {1.0f, 2.0f}) {
        world.time().SetTimeScale(scale);
        seq->marks.clear();
        seq->StartCoroutine(seq->EnemyCycle(3));
        // Three cycles need six frames, so the sequence is over before the next scale begins.
        Step(10);
        ASSERT_EQ(seq->marks.size(), 3u);
        EXPECT_EQ(seq->marks[1] - seq->marks[0], 2);
        EXPECT_EQ(seq->marks[2] - seq->marks[1], 2);
    }
}

TEST_F(TimingTest, NestedSequenceIsAwaited) {
    seq->StartCoroutine(seq->Outer());
    Step(6);
    ASSERT_EQ(seq->marks.size(), 2u);
    // 0.1 s is six frames.
    EXPECT_EQ(seq->marks[0], 6);
    EXPECT_EQ(seq->marks[1], -6) << "the outer step continues in the same frame";
    EXPECT_TRUE(seq->finished);
}

TEST_F(TimingTest, SequencesEndOnDeactivationDestroyAndStop) {
    Coroutine a = seq->StartCoroutine(seq->Forever());
    EXPECT_TRUE(a.running());
    seq->gameObject()->SetActive(false);
    EXPECT_FALSE(a.running());
    seq->gameObject()->SetActive(true);
    Coroutine b = seq->StartCoroutine(seq->Forever());
    b.Stop();
    EXPECT_FALSE(b.running());
    Coroutine c = seq->StartCoroutine(seq->Forever());
    world.Destroy(seq->gameObject());
    // Destroy is deferred, so c ends with this frame, whereas deactivation and Stop above took
    // effect immediately.
    Step();
    EXPECT_FALSE(c.running());
    EXPECT_EQ(world.runningSequences(), 0u);
}

TEST_F(TimingTest, SequenceDeactivatingItsOwnObjectEndsAtItsNextWait) {
    seq->StartCoroutine(seq->DeactivateSelf());
    Step(3);
    // The object goes inactive in frame 1 and the mark after that line is still written; the
    // following wait does not return.
    EXPECT_EQ(seq->marks, std::vector<long long>{1});
}

TEST_F(TimingTest, CannotStartOnInactiveObject) {
    seq->gameObject()->SetActive(false);
    EXPECT_FALSE(seq->StartCoroutine(seq->Forever()).running());
}

TEST_F(TimingTest, FailingSequenceIsLoggedNotFatal) {
    seq->StartCoroutine(seq->Throws());
    Step(2);
    EXPECT_EQ(world.runningSequences(), 0u);
}

TEST_F(TimingTest, EndOfFrameWaitResumesTheSameFrame) {
    struct Eof : ComponentT<Eof, Behaviour> {
        std::vector<long long> at;
        Task Run() {
            co_await WaitForEndOfFrame();
            at.push_back(gameObject()->world()->time().frameCount());
        }
        void Update() override {
            // Started from Update in frame 3, the wait must end in frame 3 too, not in frame 4.
            if (gameObject()->world()->time().frameCount() == 3) StartCoroutine(Run());
        }
    };
    auto* e = world.CreateObject("e")->AddComponent<Eof>();
    Step(5);
    EXPECT_EQ(e->at, std::vector<long long>{3});
}

class ScheduleTest : public WorldTest {
  protected:
    Sched* s = world.CreateObject("s")->AddComponent<Sched>();
};

TEST_F(ScheduleTest, OnceAfterDelayInGameTime) {
    s->Invoke("Tick", 0.5f);
    EXPECT_TRUE(s->IsInvoking("Tick"));
    Step(29);
    EXPECT_TRUE(s->calls.empty());
    Step(1);
    // 0.5 s times 60 is frame 30, and the pending entry is gone once the call has run.
    EXPECT_EQ(s->calls, std::vector<long long>{30});
    EXPECT_FALSE(s->IsInvoking("Tick"));
}

TEST_F(ScheduleTest, RepeatingWithZeroDelayRunsAtOnceThenEveryPeriod) {
    s->InvokeRepeating("Tick", 0, 1.0f);
    // The zero delay makes the first call inside InvokeRepeating itself, before any Step.
    EXPECT_EQ(s->calls, std::vector<long long>{0});
    Step(120);
    EXPECT_EQ(s->calls, (std::vector<long long>{0, 60, 120}));
    s->CancelInvoke("Tick");
    Step(60);
    EXPECT_EQ(s->calls.size(), 3u);
}

TEST_F(ScheduleTest, ShortPeriodsCatchUpSoTheRateHoldsAtDoubleSpeed) {
    world.time().SetTimeScale(2);
    s->InvokeRepeating("Tick", 0.05f, 0.05f);
    Step(60);  // two game seconds
    // The period is 1.5 frames long here (0.05 s against 1/30 s a frame). Counting each period
    // from the frame that ran the last call would round it up to two frames and give 30 calls; the
    // due times must advance by the period itself to reach 40.
    EXPECT_EQ(s->calls.size(), 40u);
}

TEST_F(ScheduleTest, FreezeWhilePausedAndKeepRunningOnInactiveOwner) {
    s->Invoke("Tick", 0.1f);
    world.time().SetTimeScale(0);
    Step(60);
    EXPECT_TRUE(s->calls.empty());
    world.time().SetTimeScale(1);
    s->gameObject()->SetActive(false);
    // The 0.1 s is still whole after the pause, so six frames bring the call, even with the owner
    // inactive.
    Step(6);
    EXPECT_EQ(s->calls.size(), 1u) << "scheduled calls survive deactivation";
}

TEST_F(ScheduleTest, SeveralPendingOfOneNameAndCancelAll) {
    s->Invoke("Tick", 0.1f);
    s->Invoke("Tick", 0.2f);
    Step(12);
    EXPECT_EQ(s->calls.size(), 2u);
    s->Invoke("Tick", 0.1f);
    s->Invoke("Tick", 0.2f);
    // One cancel by name drops both pending calls; 20 frames would have been enough for the later
    // one, due after 12.
    s->CancelInvoke("Tick");
    Step(20);
    EXPECT_EQ(s->calls.size(), 2u);
}

TEST_F(ScheduleTest, EndWhenOwnerIsDestroyed) {
    s->InvokeRepeating("Tick", 0.1f, 0.1f);
    world.Destroy(s->gameObject());
    Step(30);
    EXPECT_EQ(world.pendingScheduledCalls(), 0u);
}

TEST_F(ScheduleTest, UnknownMethodIsRefused) {
    s->Invoke("Nope", 0);
    EXPECT_FALSE(s->IsInvoking("Nope"));
}

TEST(RandomTest, RangesAndSeededRepeat) {
    // Both generators must be drawn from in the same order, as one extra draw on either side would
    // shift all later comparisons.
    Random a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        int x = a.Range(3, 7);
        EXPECT_GE(x, 3);
        // Whole-number ranges leave out the upper end, while the float range below may return it.
        EXPECT_LT(x, 7);
        EXPECT_EQ(x, b.Range(3, 7));
        float f = a.Range(-0.5f, 0.5f);
        EXPECT_GE(f, -0.5f);
        EXPECT_LE(f, 0.5f);
        EXPECT_EQ(f, b.Range(-0.5f, 0.5f));
    }
    EXPECT_EQ(a.Range(1, 1), 1) << "an empty range returns its start";
    EXPECT_EQ(a.Range(5, 2), 5);
    EXPECT_EQ(a.Range(2.5f, 2.5f), 2.5f);
}

TEST(MathTest, RoundHalfEven) {
    for (auto [v, want] :
         std::vector<std::pair<double, double>>{{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {3.49, 3}})
        EXPECT_EQ(RoundHalfEven(v), want) << v;
    // 1.125 is exact in binary, so this is a true tie: 112.5 goes to the even 112.
    EXPECT_DOUBLE_EQ(RoundHalfEven(1.125, 2), 1.12);
}

}  // namespace
}  // namespace tf::test
