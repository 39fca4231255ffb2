// Settings writes as a frame sees them: a batch of sets, then the frame's one Flush, on a real file.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "platform/settings/settings_store.h"

namespace {

// A settings file in a scratch folder of its own, removed afterwards.
class ScratchSettings {
  public:
    explicit ScratchSettings(benchmark::State& state) {
        std::string pattern = (std::filesystem::temp_directory_path() / "tf-settings-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            state.SkipWithError("cannot create a scratch folder");
            return;
        }
        dir_ = pattern;
        store_ = tf::OpenFileSettings(dir_ + "/settings.db");
    }
    ~ScratchSettings() {
        store_.reset();
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }
    bool ok() const { return store_ != nullptr; }
    tf::SettingsStore& store() { return *store_; }

  private:
    std::string dir_;
    std::unique_ptr<tf::SettingsStore> store_;
};

void BM_Settings1000WritesOneFlush(benchmark::State& state) {
    ScratchSettings scratch(state);
    if (!scratch.ok()) return;
    std::vector<std::string> keys;
    for (int i = 0; i < 1000; ++i) keys.push_back("progress.level" + std::to_string(i) + ".best");
    int frame = 0;
    for (auto _ : state) {
        ++frame;  // new values every frame, so every key really is written
        for (size_t i = 0; i < keys.size(); ++i) scratch.store().SetInt(keys[i], frame + static_cast<int>(i));
        scratch.store().Flush();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(keys.size()));
}
BENCHMARK(BM_Settings1000WritesOneFlush)->Unit(benchmark::kMicrosecond);

// A menu or a level keeping a handful of settings current every frame.
void BM_Settings6WritesPerFrame(benchmark::State& state) {
    ScratchSettings scratch(state);
    if (!scratch.ok()) return;
    tf::SettingsStore& store = scratch.store();
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        store.SetFloat("audio.music", static_cast<float>(frame % 100) / 100.0f);
        store.SetFloat("audio.effects", static_cast<float>(frame % 50) / 50.0f);
        store.SetInt("coins", frame);
        store.SetInt("wave", frame % 40);
        store.SetInt("level", frame % 12);
        store.SetString("scene", frame % 2 ? "Map" : "Level");
        store.Flush();
    }
}
BENCHMARK(BM_Settings6WritesPerFrame)->Unit(benchmark::kMicrosecond);

// The same six writes with the values the store already holds: what most frames cost.
void BM_Settings6UnchangedWritesPerFrame(benchmark::State& state) {
    ScratchSettings scratch(state);
    if (!scratch.ok()) return;
    tf::SettingsStore& store = scratch.store();
    for (auto _ : state) {
        store.SetFloat("audio.music", 0.8f);
        store.SetFloat("audio.effects", 0.5f);
        store.SetInt("coins", 120);
        store.SetInt("wave", 3);
        store.SetInt("level", 7);
        store.SetString("scene", "Level");
        store.Flush();
    }
}
BENCHMARK(BM_Settings6UnchangedWritesPerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
