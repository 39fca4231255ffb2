// Checked reading of hand-written JSON: every complaint names the field it is about, and keys
// nobody asked for are reported, so a typo never passes silently.
#pragma once

#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace tf {

// Thrown with a message of the form "<field path>: <reason>".
class FieldError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Data files nest lists and objects a few levels deep. A file nested far deeper is refused before
// it is parsed: walking, copying or printing it would run out of stack.
inline constexpr int kMaxJsonDepth = 100;
// "nested more than 100 levels deep" for such a text, else "" (the text is not parsed).
std::string NestingProblem(std::string_view text);
// The document, or nullopt with `problem` set to "not valid JSON" or "nested more than 100
// levels deep".
std::optional<nlohmann::json> ParseJsonText(std::string_view text, std::string& problem);

// Throws "<path>: <reason>" (just the reason when the path is empty).
[[noreturn]] void FailAt(const std::string& path, const std::string& reason);
// A bad value as the author wrote it, cut short so a wrong list does not flood the log; only
// what is shown is ever printed.
std::string ShownValue(const nlohmann::json& value);
// A number as people write it: 4, 0.25, 1e+09.
std::string ShownNumber(double v);
// The value itself must be a number in [min, max].
double NumberAt(const nlohmann::json& value, const std::string& path, double min, double max);

// Reads the fields of one JSON object.
class FieldReader {
  public:
    // `path` names the object in messages ("voices[2]"); empty for a top-level object.
    FieldReader(const nlohmann::json& object, std::string path);

    bool Has(const char* key) const { return object_.contains(key); }
    // The field (marked as read), or nullptr when absent.
    const nlohmann::json* Find(const char* key);
    const nlohmann::json& Require(const char* key);
    double Number(const char* key, double fallback, double min, double max);
    double RequiredNumber(const char* key, double min, double max);
    std::string PathOf(const char* key) const { return path_.empty() ? key : path_ + "." + key; }
    // Throws for the first key that was never read.
    void RejectUnknownKeys() const;

  private:
    const nlohmann::json& object_;
    std::string path_;
    std::set<std::string> read_;
};

}  // namespace tf
