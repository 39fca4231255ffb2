/*
 * Keeps a table of options, each with a function that takes the value as text and answers with an
 * error text or nothing. The Add methods fill the table, Parse looks up each option in it and runs
 * its function at once, and Help prints it in the order of adding. Options must therefore be added
 * before Parse runs. AddEngineOptions registers the engine's own, whose functions write straight
 * into an EngineOptions.
 */
#include "platform/app/command_line.h"

#include <cerrno>
#include <cstdlib>
#include <sstream>

namespace tf {

void CommandLine::AddFlag(std::string name, std::string help, std::function<void()> apply) {
    options_.push_back({std::move(name), "", std::move(help), Option::Kind::Flag,
                        [apply = std::move(apply)](const std::string&) {
                            apply();
                            return std::string();
                        }});
}

void CommandLine::AddValue(std::string name, std::string valueName, std::string help, Apply apply) {
    options_.push_back(
        {std::move(name), std::move(valueName), std::move(help), Option::Kind::Value, std::move(apply)});
}

void CommandLine::AddPath(std::string name, std::string valueName, std::string help,
                          std::function<void(const std::string&)> set) {
    // Must be built before name and valueName are moved away below. Any valueName but DIR gets the
    // file wording.
    const std::string refusal =
        "bad value '' for " + name + (valueName == "DIR" ? " (a folder)" : " (a file name)");
    AddValue(std::move(name), std::move(valueName), std::move(help),
             [refusal, set = std::move(set)](const std::string& v) {
                 if (v.empty()) return refusal;
                 set(v);
                 return std::string();
             });
}

void CommandLine::AddOptionalValue(std::string name, std::string valueName, std::string help, Apply apply) {
    options_.push_back({std::move(name), std::move(valueName), std::move(help), Option::Kind::OptionalValue,
                        std::move(apply)});
}

std::string CommandLine::Parse(int argc, const char* const* argv) const {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string value;
        bool hasInlineValue = false;
        // Splits at the first '=', so --trace=a=b gives the value a=b; a word without leading
        // dashes stays whole.
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            hasInlineValue = true;
        }
        const Option* opt = nullptr;
        // No break, so of two options with the same name the one added last wins.
        for (auto& o : options_)
            if (o.name == arg) opt = &o;
        if (!opt) return "unknown option '" + std::string(argv[i]) + "' (see --help)";
        switch (opt->kind) {
            case Option::Kind::Flag:
                if (hasInlineValue) return "option '" + arg + "' takes no value";
                break;
            case Option::Kind::Value:
                // The next word is taken even when it starts with dashes: --trace --mute makes
                // --mute the file name. An inline --trace= counts as a value, an empty one.
                if (!hasInlineValue) {
                    if (i + 1 >= argc) return "option '" + arg + "' needs a value (" + opt->valueName + ")";
                    value = argv[++i];
                }
                break;
            case Option::Kind::OptionalValue:
                // A following word that starts with "--" is left for the next round as an option
                // of its own, and the value stays empty.
                if (!hasInlineValue && i + 1 < argc && std::string(argv[i + 1]).rfind("--", 0) != 0)
                    value = argv[++i];
                break;
        }
        // Runs before later words are checked, so options ahead of a bad one have already taken
        // effect.
        if (std::string err = opt->apply(value); !err.empty()) return err;
    }
    return "";
}

std::string CommandLine::Help(const std::string& program) const {
    std::ostringstream out;
    out << "usage: " << program << " [options]\n\noptions:\n";
    for (auto& o : options_) {
        std::string left = o.name;
        if (o.kind == Option::Kind::Value) left += " " + o.valueName;
        if (o.kind == Option::Kind::OptionalValue) left += " [" + o.valueName + "]";
        out << "  " << left;
        // Pads to 26 columns; a longer left part is followed by just the single space below.
        for (size_t n = left.size(); n < 26; ++n) out << ' ';
        out << " " << o.help << "\n";
    }
    return out.str();
}

std::string CommandLine::ParseInt(const std::string& option, const std::string& text, long long min,
                                  long long max, long long& out) {
    // strtoll sets errno on overflow but never clears it, so an old ERANGE would refuse a good
    // number.
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(text.c_str(), &end, 10);
    // Empty text needs its own test: strtoll returns 0 for it with end at the terminator. For 12x,
    // end stops at the x. On a refusal out is not touched.
    if (text.empty() || *end != '\0' || errno == ERANGE || v < min || v > max)
        return "bad value '" + text + "' for " + option + " (a whole number from " + std::to_string(min) +
               " to " + std::to_string(max) + ")";
    out = v;
    return "";
}

std::string CommandLine::ParseSize(const std::string& option, const std::string& text, int& w, int& h) {
    auto x = text.find('x');
    long long a = 0, b = 0;
    std::string bad = "bad value '" + text + "' for " + option + " (WIDTHxHEIGHT, e.g. 1280x720)";
    if (x == std::string::npos) return bad;
    // ParseInt's message is dropped for the one showing the whole size. 1280x720x2 fails on its
    // second half, 720x2, and w and h change once both halves are good.
    if (!ParseInt(option, text.substr(0, x), 64, 16384, a).empty()) return bad;
    if (!ParseInt(option, text.substr(x + 1), 64, 16384, b).empty()) return bad;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return "";
}

// The functions hold o by reference, so it must outlive the last Parse of cl.
void AddEngineOptions(CommandLine& cl, EngineOptions& o) {
    cl.AddFlag("--help", "show this help and exit", [&o] { o.help = true; });
    cl.AddFlag("--version", "show the version and exit", [&o] { o.version = true; });
    cl.AddFlag("--headless", "run without a window (as fast as the CPU allows)",
               [&o] { o.config.headless = true; });
    cl.AddValue("--frames", "N", "stop after N frames", [&o](const std::string& v) {
        return CommandLine::ParseInt("--frames", v, 0, 1000000000LL, o.frames);
    });
    cl.AddValue("--seed", "S", "seed the random numbers so a run repeats exactly",
                [&o](const std::string& v) {
                    long long s = 0;
                    std::string err = CommandLine::ParseInt("--seed", v, 0, 9223372036854775807LL, s);
                    o.config.seed = static_cast<uint64_t>(s);
                    return err;
                });
    cl.AddPath("--data-dir", "DIR", "keep settings and the log in DIR",
               [&o](const std::string& v) { o.config.dataDir = v; });
    cl.AddPath("--screenshot", "FILE", "write the last frame to FILE as PNG",
               [&o](const std::string& v) { o.screenshot = v; });
    cl.AddPath("--trace", "FILE", "write every gameplay event to FILE, one JSON line each",
               [&o](const std::string& v) { o.traceFile = v; });
    cl.AddValue("--window", "WxH", "window (or off-screen frame) size in pixels", [&o](const std::string& v) {
        return CommandLine::ParseSize("--window", v, o.config.windowWidth, o.config.windowHeight);
    });
    cl.AddFlag("--fullscreen", "start in fullscreen (F11 or Alt+Enter toggles)",
               [&o] { o.config.fullscreen = true; });
    cl.AddFlag("--mute", "no sound", [&o] { o.config.mute = true; });
}

}  // namespace tf
