// Map 1's waves must bring what every lesson waits for: the content check names the wave and the
// lesson a table cannot serve, so an edit of map 1 cannot silently leave a new player held by a
// lesson that never comes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/check_content.h"
#include "content_test_support.h"
#include "tutorial/lesson_waves.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

std::vector<EnemySpec> Kinds() {
    std::vector<EnemySpec> kinds(4);
    kinds[0].heart = 60;   // the first robot: weak
    kinds[1].heart = 345;  // the carrier: strong enough for every lesson
    kinds[2].heart = 250;  // strong, yet below the air strike's mark
    kinds[3].heart = 2000;
    kinds[3].isBoat = true;  // boats sail elsewhere and never count
    return kinds;
}

// Waves 1..4, the first always a plain one; `lesson` is waves 2..4.
WaveTable Table(const std::vector<ParameterSortEnemy>& lesson) {
    WaveTable t;
    t.parameterMap.push_back({{{1, 6, 1.26f}}});
    for (int w = 2; w <= 4; ++w) t.parameterMap.push_back({lesson});
    return t;
}

bool Names(const std::vector<std::string>& problems, int wave, const std::string& lesson) {
    const std::string where = "(wave " + std::to_string(wave) + "): the " + lesson + " lesson";
    for (const std::string& p : problems)
        if (p.find(where) != std::string::npos) return true;
    return false;
}

TEST(LessonWaves, EachLessonWaveMustBringWhatEveryLessonWaitsFor) {
    struct Case {
        const char* what;
        std::vector<ParameterSortEnemy> wave;
        std::vector<std::string> unmet;  // in every wave 2..4
    };
    const std::vector<Case> cases = {
        {"weak robots and carriers", {{1, 5, 1.26f}, {2, 3, 1.16f}}, {}},
        {"weak robots only", {{1, 9, 1.26f}}, {"hellfire", "targetWeakest", "dropBomb", "airStrike"}},
        {"two carriers are one short of the hellfire", {{1, 5, 1.26f}, {2, 2, 1.16f}}, {"hellfire"}},
        {"carriers alone are all alike", {{2, 4, 1.16f}}, {"targetWeakest"}},
        {"one lone carrier", {{2, 1, 1.16f}}, {"hellfire", "targetWeakest", "dropMine", "dropBomb"}},
        {"strong enough for the hellfire, not for the air strike",
         {{1, 3, 1.26f}, {3, 3, 1.16f}},
         {"airStrike"}},
        {"boats do not walk past the lessons",
         {{1, 5, 1.26f}, {4, 5, 1.16f}},
         {"hellfire", "targetWeakest", "dropBomb", "airStrike"}},
    };
    const std::vector<std::string> lessons = {"hellfire", "targetWeakest", "dropMine", "dropBomb",
                                              "airStrike"};
    for (const Case& c : cases) {
        const std::vector<std::string> problems = LessonWaveProblems(Table(c.wave), Kinds());
        EXPECT_EQ(problems.size(), 3 * c.unmet.size()) << c.what << ": " << testing::PrintToString(problems);
        for (const std::string& lesson : lessons) {
            const bool unmet = std::find(c.unmet.begin(), c.unmet.end(), lesson) != c.unmet.end();
            for (int w = 2; w <= 4; ++w)
                EXPECT_EQ(Names(problems, w, lesson), unmet) << c.what << ", " << lesson;
        }
    }
}

TEST(LessonWaves, AMapTooShortForTheLessonsIsNamedWaveByWave) {
    WaveTable t = Table({{1, 5, 1.26f}, {2, 3, 1.16f}});
    t.parameterMap.resize(2);
    const std::vector<std::string> problems = LessonWaveProblems(t, Kinds());
    ASSERT_EQ(problems.size(), 2u) << testing::PrintToString(problems);
    EXPECT_EQ(problems[0], "parameterMap[2] (wave 3): missing; the lessons need waves 2 to 4");
}

// The check runs on the first map of a data folder and names the file and the wave.
TEST(LessonWaves, TheContentCheckNamesMapOneAndTheWave) {
    const fs::path dir = fs::temp_directory_path() / ("tf-lesson-waves-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::copy(content_testing::DataDir(), dir, fs::copy_options::recursive);
    const fs::path map1 = dir / "maps" / "map01.json";
    nlohmann::json doc = nlohmann::json::parse(std::ifstream(map1));
    doc["parameterMap"][2]["lisEnemySortInWave"] = {{{"enemySort", 1}, {"numberEnemy", 8}}};
    std::ofstream(map1) << doc.dump(1);

    std::ostringstream out;
    CheckContent(dir.string(), out);
    fs::remove_all(dir);
    EXPECT_NE(out.str().find(
                  map1.string() +
                  ": parameterMap[2] (wave 3): the hellfire lesson needs 3 enemies with health above 88"),
              std::string::npos)
        << out.str();
    EXPECT_EQ(out.str().find("(wave 2)"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace tf
