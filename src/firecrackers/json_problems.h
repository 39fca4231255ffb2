// Reading hand-written JSON while collecting every problem instead of stopping at the first, so
// a designer sees all that is wrong with a file in one go. Each problem reads
// "<file>: <JSON path>: <reason>".
#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tf {

// The numbers a value may take.
struct NumberRule {
    double min = 0;
    double max = 0;
    bool whole = false;
};

class JsonProblems {
  public:
    explicit JsonProblems(std::string file) : file_(std::move(file)) {}

    void Fail(const std::string& path, const std::string& reason);
    // The number at `path`, or `min` after recording why it cannot be used.
    double Number(const nlohmann::json& value, const std::string& path, NumberRule rule);
    // A list of exactly N numbers; entries that fail read as the rule's minimum.
    template <size_t N>
    std::array<double, N> Numbers(const nlohmann::json& value, const std::string& path, NumberRule rule) {
        std::array<double, N> out{};
        out.fill(rule.min);
        if (!value.is_array() || value.size() != N) {
            Fail(path, "must be a list of " + std::to_string(N) + " numbers (got " + Shown(value) + ")");
            return out;
        }
        for (size_t i = 0; i < N; ++i) out[i] = Number(value[i], path + "[" + std::to_string(i) + "]", rule);
        return out;
    }

    const std::vector<std::string>& problems() const { return problems_; }
    static std::string Shown(const nlohmann::json& value);

  private:
    std::string file_;
    std::vector<std::string> problems_;
};

// The fields of one JSON object: missing and unknown keys are recorded, never thrown.
class JsonObjectFields {
  public:
    JsonObjectFields(JsonProblems& problems, const nlohmann::json& object, std::string path);

    // The field, or nullptr (and a "missing" problem) when absent.
    const nlohmann::json* Require(const char* key);
    std::string PathOf(const std::string& key) const { return path_.empty() ? key : path_ + "." + key; }
    double Number(const char* key, NumberRule rule);
    template <size_t N>
    std::array<double, N> Numbers(const char* key, NumberRule rule) {
        if (const nlohmann::json* v = Require(key)) return problems_.Numbers<N>(*v, PathOf(key), rule);
        std::array<double, N> out{};
        out.fill(rule.min);
        return out;
    }
    // Records every key that was never asked for.
    void ReportUnknownKeys();

  private:
    JsonProblems& problems_;
    const nlohmann::json& object_;
    std::string path_;
    bool isObject_ = false;
    std::set<std::string> read_;
};

}  // namespace tf
