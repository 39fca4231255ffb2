// Shared by the content tests: where the shipped data and the broken fixtures are, and a check
// that a list of problems holds one for a JSON path with a given reason.
#pragma once

#include <ostream>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tf::content_testing {

inline std::string DataDir() {
    return TF_DATA_ROOT;
}
inline std::string FixtureDir() {
    return std::string(TF_DATA_ROOT) + "/../tests/game/fixtures/content";
}
inline std::string Fixture(const std::string& name) {
    return FixtureDir() + "/" + name;
}

// Success when some problem starts with "<path>: " and contains `reason`.
inline ::testing::AssertionResult HasProblem(const std::vector<std::string>& problems,
                                             const std::string& path, const std::string& reason) {
    for (const std::string& p : problems)
        if (p.rfind(path + ": ", 0) == 0 && p.find(reason) != std::string::npos)
            return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure()
                   << "no problem \"" << path << ": ..." << reason << "...\" among:";
    for (const std::string& p : problems) failure << "\n  " << p;
    return failure;
}

// A broken fixture file and the one problem it must be reported with.
struct BrokenFixture {
    const char* file;
    const char* path;
    const char* reason;
};

inline void PrintTo(const BrokenFixture& c, std::ostream* out) {
    *out << c.file;
}

}  // namespace tf::content_testing
