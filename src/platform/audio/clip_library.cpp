/*
 * Reads recipes from JSON into a map by name, and Get turns a recipe into a clip the first time it
 * is asked for. A failure of the whole file goes through Failed and loads nothing, while a bad
 * clip costs just itself. The made clip is shared, so later calls return the same one until Add
 * replaces the recipe.
 */
#include "platform/audio/clip_library.h"

#include <fstream>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/audio/synth.h"
#include "platform/core/json_fields.h"
#include "platform/core/log.h"

namespace tf {

namespace {
RecipeLoadResult Failed(std::string error) {
    log::Error(error);
    return RecipeLoadResult{0, {std::move(error)}};
}
}  // namespace

RecipeLoadResult ClipLibrary::LoadRecipes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Failed(path + ": cannot open the sound recipe file");
    std::ostringstream text;
    text << in.rdbuf();
    return LoadRecipesFromText(text.str(), path);
}

RecipeLoadResult ClipLibrary::LoadRecipesFromText(const std::string& text, const std::string& origin) {
    std::string problem;
    std::optional<nlohmann::json> parsed = ParseJsonText(text, problem);
    if (!parsed) return Failed(origin + ": " + problem);
    const nlohmann::json& doc = *parsed;
    if (!doc.is_object()) return Failed(origin + ": must be a JSON object of named clips");

    RecipeLoadResult result;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        // The try sits inside the loop so the remaining clips still load. Parsing comes before
        // Add, so a bad recipe leaves an earlier one of that name in place.
        try {
            if (it.key().empty()) FailAt("", "a clip needs a name");
            Add(it.key(), ParseSynthRecipe(it.value()));
            ++result.loaded;
        } catch (const FieldError& e) {
            std::string line = origin + ": clip '" + it.key() + "': " + e.what();
            log::Error(line);
            result.errors.push_back(std::move(line));
        }
    }
    return result;
}

void ClipLibrary::Add(const std::string& name, SynthRecipe recipe) {
    // Drops the made clip too, so the next Get follows the new recipe; holders of the old clip
    // keep it alive through their pointer.
    entries_[name] = Entry{std::move(recipe), nullptr};
    reportedUnknown_.erase(name);
}

std::vector<std::string> ClipLibrary::names() const {
    std::vector<std::string> out;
    for (const auto& [name, entry] : entries_) out.push_back(name);
    return out;
}

std::shared_ptr<const AudioClip> ClipLibrary::Get(const std::string& name) {
    auto it = entries_.find(name);
    if (it == entries_.end()) {
        // insert reports true just the first time, which keeps a repeated lookup to one log line.
        if (reportedUnknown_.insert(name).second) log::Error("unknown sound clip '" + name + "'");
        return nullptr;
    }
    Entry& e = it->second;
    if (!e.clip && renderSamples_) e.clip = std::make_shared<const AudioClip>(RenderClip(name, e.recipe));
    if (!e.clip) {
        // Keeps the length without samples: 22050 frames still last half a second.
        AudioClip silent;
        silent.name = name;
        silent.silentFrames = ClipFrames(e.recipe);
        e.clip = std::make_shared<const AudioClip>(std::move(silent));
    }
    return e.clip;
}

}  // namespace tf
