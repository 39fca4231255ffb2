/*
 * Checks the event trace, from the JSON form of a single value up to whole files and scene clocks.
 * An event raised with TF_TRACE goes to the current listeners, and the tests listen through a
 * Recorder or an open file and then examine the lines. Listeners are shared by the whole process
 * and trace::On() is true while one exists, so a test must let its subscriptions go out of scope
 * and close its file, or a later test that expects none will fail. Events raised with no current
 * world carry frame 0 and time 0.
 */
#include "platform/core/trace.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/captured_log.h"
#include "world_fixture.h"

namespace tf::test {
namespace {

// Every event told while it lives, as its JSON line.
class Recorder {
  public:
    Recorder() : sub_(trace::Listen([this](const trace::Event& e) { lines.push_back(e.ToJson()); })) {}
    std::vector<std::string> lines;

  private:
    // Must stay below lines: members are built top down and destroyed bottom up, so the listener
    // is gone before the vector it writes to. The listener holds this, so a Recorder must also
    // stay at one address.
    trace::Subscription sub_;
};

std::string Line(std::string_view event, std::initializer_list<trace::Field> fields) {
    // The event only views its name and fields, so it is turned into text here, while the caller's
    // list still exists.
    return trace::Event{0, 0, event, std::span<const trace::Field>(fields.begin(), fields.size())}.ToJson();
}

TEST(TraceLine, FieldsOfEveryKindWriteAsJson) {
    struct Case {
        trace::Value value;
        const char* json;
    };
    // The literals around the bad byte are split because a hex escape swallows any hex digits
    // after it, and the b of "byte" is one. JSON has no infinity or NaN, so both are written as
    // null.
    const Case cases[] = {
        {3, "3"},
        {-7LL, "-7"},
        {2.5, "2.5"},
        {0.1f, "0.1"},  // a float's shortest form, not 0.10000000149011612
        {true, "true"},
        {nullptr, "null"},
        {"plain", "\"plain\""},
        {std::string("say \"hi\"\\"), "\"say \\\"hi\\\"\\\\\""},
        {"two\nlines\t\x01", "\"two\\nlines\\t\\u0001\""},
        {"caf\xC3\xA9", "\"caf\xC3\xA9\""},  // UTF-8 kept
        {"bad\xFF"
         "byte",
         "\"bad\xEF\xBF\xBD"
         "byte\""},  // not UTF-8: replaced, the line stays JSON
        {std::numeric_limits<double>::infinity(), "null"},
        {std::nan(""), "null"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value.ToJson(), c.json);
}

TEST(TraceLine, FrameTimeAndNameComeFirstThenTheFieldsInOrder) {
    const trace::Field fields[] = {{"kind", 4}, {"spot", 2}};
    const trace::Event e{120, 1.5, "built", fields};
    EXPECT_EQ(e.ToJson(), R"({"frame":120,"t":1.5,"event":"built","kind":4,"spot":2})");
    EXPECT_EQ(Line("scene", {{"name", "Menu"}}), R"({"frame":0,"t":0,"event":"scene","name":"Menu"})");
    ASSERT_NE(e.Find("spot"), nullptr);
    EXPECT_EQ(*e.Find("spot"), trace::Value(2));
    EXPECT_EQ(e.Find("price"), nullptr);
}

TEST(TraceValue, NumbersCompareByValueOtherKindsByKindAndValue) {
    EXPECT_EQ(trace::Value(2), trace::Value(2.0));
    EXPECT_EQ(trace::Value(0.5f), trace::Value(0.5));
    EXPECT_FALSE(trace::Value(2) == trace::Value(3));
    EXPECT_FALSE(trace::Value(1) == trace::Value(true));
    EXPECT_FALSE(trace::Value("2") == trace::Value(2));
    EXPECT_EQ(trace::Value(nullptr), trace::Value(nullptr));
    // Whole numbers beyond a double's precision still compare exactly.
    EXPECT_FALSE(trace::Value(9007199254740993LL) == trace::Value(9007199254740992LL));
}

TEST(Trace, IsOffWithoutListenersAndThenEvaluatesNoField) {
    int evaluated = 0;
    auto field = [&] { return ++evaluated; };
    ASSERT_FALSE(trace::On());
    // The macro checks for listeners before it evaluates its fields, so a field with a side effect
    // cannot be relied on to run.
    TF_TRACE("nobody", {"n", field()});
    EXPECT_EQ(evaluated, 0);
    {
        Recorder r;
        EXPECT_TRUE(trace::On());
        TF_TRACE("somebody", {"n", field()});
        EXPECT_EQ(evaluated, 1);
        ASSERT_EQ(r.lines.size(), 1u);
    }
    EXPECT_FALSE(trace::On()) << "the last listener gone";
}

TEST(Trace, AnEventRaisedWhileAnotherIsToldFollowsIt) {
    std::vector<std::string> order;
    // This listener subscribes before r. If "second" were told at once from inside it, r would
    // hear "second" before "first"; the new event has to wait until every listener has heard the
    // one in progress.
    trace::Subscription echo = trace::Listen([&](const trace::Event& e) {
        order.push_back(std::string(e.name));
        if (e.name == "first") TF_TRACE("second");
    });
    Recorder r;
    TF_TRACE("first");
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    ASSERT_EQ(r.lines.size(), 2u) << "every listener hears both, in order";
    EXPECT_NE(r.lines[0].find("first"), std::string::npos);
    EXPECT_NE(r.lines[1].find("second"), std::string::npos);
}

TEST(Trace, WarningsAndErrorsAreProblems) {
    CapturedLog quiet;
    Recorder r;
    log::Info("just saying");
    log::Warning("running low");
    log::Error("map03.json: roads: must be a list");
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_EQ(r.lines[0], R"({"frame":0,"t":0,"event":"problem","level":"warning","message":"running low"})");
    EXPECT_EQ(
        r.lines[1],
        R"({"frame":0,"t":0,"event":"problem","level":"error","message":"map03.json: roads: must be a list"})");
}

class TraceFile : public ::testing::Test {
  protected:
    void TearDown() override {
        // Also runs after tests that closed the file themselves or never got one open, so closing
        // with nothing open must do no harm.
        trace::CloseFile();
        std::filesystem::remove(path);
    }
    std::string Read() const {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string path =
        (std::filesystem::temp_directory_path() / ("tf-trace-" + std::to_string(::getpid()) + ".jsonl"))
            .string();
};

TEST_F(TraceFile, HoldsOneJsonLinePerEventOnceFlushed) {
    std::ofstream(path) << "an older run\n";
    ASSERT_EQ(trace::OpenFile(path), "");
    EXPECT_TRUE(trace::On());
    TF_TRACE("speed", {"scale", 2});
    TF_TRACE("pause", {"type", "button"}, {"paused", true});
    trace::Flush();
    std::istringstream lines(Read());
    std::string line;
    std::vector<nlohmann::json> events;
    while (std::getline(lines, line)) events.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(events.size(), 2u) << "the older run is replaced";
    EXPECT_EQ(events[0]["event"], "speed");
    EXPECT_EQ(events[0]["scale"], 2);
    EXPECT_EQ(events[1]["paused"], true);
    trace::CloseFile();
    EXPECT_FALSE(trace::On());
}

TEST_F(TraceFile, ClosingWritesWhatWasBuffered) {
    ASSERT_EQ(trace::OpenFile(path), "");
    TF_TRACE("levelEnd", {"result", "win"});
    trace::CloseFile();
    EXPECT_EQ(Read(), "{\"frame\":0,\"t\":0,\"event\":\"levelEnd\",\"result\":\"win\"}\n");
}

TEST_F(TraceFile, AFileThatCannotBeWrittenSaysWhy) {
    EXPECT_NE(trace::OpenFile("/nonexistent-folder/trace.jsonl"), "");
    EXPECT_FALSE(trace::On());
}

TEST_F(TraceFile, AFullDiskEndsTheFileWithOneErrorAndListenersHearOn) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    CapturedLog log;
    Recorder r;
    ASSERT_EQ(trace::OpenFile("/dev/full"), "");
    TF_TRACE("waveStart", {"wave", 1});
    // /dev/full opens normally and refuses every write for lack of space. Events are buffered, so
    // the failure may not show before the flush.
    trace::Flush();
    TF_TRACE("waveStart", {"wave", 2});
    trace::Flush();
    EXPECT_NE(log.text().find("trace: cannot write /dev/full"), std::string::npos) << log.text();
    EXPECT_EQ(log.text().find("cannot write", log.text().find("cannot write") + 1), std::string::npos)
        << "said once: " << log.text();
    // The three are wave 1, the write error itself as a problem event, and wave 2, which r still
    // hears although the file has stopped.
    ASSERT_EQ(r.lines.size(), 3u);
    EXPECT_NE(r.lines[1].find("\"problem\""), std::string::npos) << r.lines[1];
    EXPECT_NE(r.lines[2].find("\"wave\":2"), std::string::npos);
}

// Frames and scene times come from the current world; a scene's clock starts when it is built,
// and "scene" says so once it is.
class TraceInWorld : public WorldTest {
  protected:
    void SetUp() override { SetCurrentWorld(&world); }
    // Otherwise later events would take their frame and time from the world of a finished test.
    void TearDown() override { SetCurrentWorld(nullptr); }
};

TEST_F(TraceInWorld, TimesCountFromTheSceneStartAndTheSceneIsAnnouncedWhenBuilt) {
    world.RegisterScene("Menu", [](World& w) {
        w.CreateObject("Title");
        TF_TRACE("built", {"kind", 1});  // while the scene is being made
    });
    Recorder r;
    Step(30);
    TF_TRACE("before");
    world.LoadScene("Menu");
    Step(1);  // loaded at the end of this frame
    Step(60);
    TF_TRACE("after");
    // Frames are counted across scenes while t restarts with each: 30 frames at 1/60 s are 0.5 s,
    // the scene is built in frame 31 at t 0, and 60 more frames give frame 91 at t 1.
    ASSERT_EQ(r.lines.size(), 4u);
    EXPECT_EQ(r.lines[0], R"({"frame":30,"t":0.5,"event":"before"})");
    EXPECT_EQ(r.lines[1], R"({"frame":31,"t":0,"event":"built","kind":1})");
    EXPECT_EQ(r.lines[2], R"({"frame":31,"t":0,"event":"scene","name":"Menu"})");
    EXPECT_EQ(r.lines[3], R"({"frame":91,"t":1,"event":"after"})");
}

}  // namespace
}  // namespace tf::test
