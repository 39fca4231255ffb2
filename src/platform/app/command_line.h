// Command-line options: a table of named options that both the engine and the game add to.
// A bad command line is reported in one line naming the option, and the program exits with 2.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine.h"

namespace tf {

class CommandLine {
  public:
    // `apply` gets the option's value (empty for flags) and returns an error text or "".
    using Apply = std::function<std::string(const std::string& value)>;
    void AddFlag(std::string name, std::string help, std::function<void()> apply);
    void AddValue(std::string name, std::string valueName, std::string help, Apply apply);
    // A file (valueName "FILE") or folder ("DIR") name; an empty one is refused, naming the option.
    void AddPath(std::string name, std::string valueName, std::string help,
                 std::function<void(const std::string&)> set);
    // Options may be followed by a value that does not start with "--" (optional value).
    void AddOptionalValue(std::string name, std::string valueName, std::string help, Apply apply);

    // Returns "" on success, else the one-line error.
    std::string Parse(int argc, const char* const* argv) const;
    std::string Help(const std::string& program) const;

    // Parsers for option values; they return "" or an error naming the option and value.
    static std::string ParseInt(const std::string& option, const std::string& text, long long min,
                                long long max, long long& out);
    static std::string ParseSize(const std::string& option, const std::string& text, int& w, int& h);

  private:
    struct Option {
        std::string name, valueName, help;
        enum class Kind { Flag, Value, OptionalValue } kind;
        Apply apply;
    };
    std::vector<Option> options_;
};

// What the engine's own options set.
struct EngineOptions {
    EngineConfig config;
    long long frames = -1;  // run until quit
    std::string screenshot;
    std::string traceFile;  // --trace FILE: every gameplay event as a JSON line
    bool help = false;
    bool version = false;
};
void AddEngineOptions(CommandLine& cl, EngineOptions& out);

}  // namespace tf
