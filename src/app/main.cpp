// tallowfort: the game, in a window or headless.
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include "app/autoplay.h"
#include "app/autoplay_spending.h"
#include "app/check_content.h"
#include "app/game_options.h"
#include "app/picture_cache_setup.h"
#include "app/script.h"
#include "app/script_runner.h"
#include "app/session_bot.h"
#include "content/content_dir.h"
#include "gift/notification_runtime.h"
#include "level/load_scene_play.h"
#include "menu/menu_scene.h"
#include "menu/outro.h"
#include "online/online_objects.h"
#include "online/online_services.h"
#include "platform/app/command_line.h"
#include "platform/core/log.h"
#include "platform/core/trace.h"
#include "platform/engine.h"
#include "platform/render/renderer.h"
#include "platform/settings/settings_store.h"
#include "play/play_scene.h"
#include "presentation/save_notice_banner.h"

int main(int argc, char** argv) {
    tf::EngineOptions options;
    options.config.headless = false;  // a player gets a window unless they ask otherwise
    tf::app::GameOptions game;
    tf::CommandLine cl;
    tf::AddEngineOptions(cl, options);
    tf::app::AddGameOptions(cl, game);
    if (std::string err = cl.Parse(argc, argv); !err.empty()) {
        std::fprintf(stderr, "tallowfort: %s\n", err.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(cl.Help("tallowfort").c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("Tallowfort 2 %s\n", TF_VERSION);
        return 0;
    }
    if (std::string err = tf::app::CheckCombination(game); !err.empty()) {
        std::fprintf(stderr, "tallowfort: %s\n", err.c_str());
        return 2;
    }
    if (game.content) tf::SetContentDir(*game.content);
    if (game.checkContent) {
        const std::string& dir = game.checkContent->empty() ? tf::ContentDir() : *game.checkContent;
        tf::log::SetQuiet(true);  // the check prints every problem itself, once
        return tf::CheckContent(dir, std::cout) == 0 ? 0 : 1;
    }
    // A script is read and checked in full before anything runs, so a mistake in step 9 does not
    // wait for steps 1 to 8 to be played.
    std::optional<tf::app::LoadedScript> script;
    if (game.script) {
        script = tf::app::LoadScript(*game.script);
        if (!script->error.empty()) {
            std::fprintf(stderr, "tallowfort: %s\n", script->error.c_str());
            return 2;
        }
        tf::log::SetInfoQuiet(true);  // stderr carries only what went wrong
    }
    if (!options.traceFile.empty())
        if (std::string err = tf::trace::OpenFile(options.traceFile); !err.empty()) {
            std::fprintf(stderr, "tallowfort: cannot write the trace file '%s' (--trace): %s\n",
                         options.traceFile.c_str(), err.c_str());
            return 2;
        }
    // Closed after the engine is gone, so that what its shutdown writes is traced too.
    struct TraceCloser {
        ~TraceCloser() { tf::trace::CloseFile(); }
    } traceCloser;

    tf::Engine engine(options.config);
    if (!engine.startFailure().empty()) {
        tf::log::Error(engine.startFailure());
        return 1;
    }
    // Only a window draws every start; headless runs paint what they save, and keep nothing.
    if (!options.config.headless) tf::app::KeepPicturesOnDisk(game.cacheDir);
    tf::World& world = engine.world();
    tf::RegisterPlayScene(world);
    tf::RegisterLoadingScene(world);
    tf::RegisterMenuScenes(world);
    tf::RegisterOutroScene(world);
    tf::CreateNotificationRuntime(world);
    tf::SaveNoticeBanner::Create(world);
    const auto online = tf::InstallOnlineServices(engine, {options.config.headless, game.noRewards});
    tf::CreateOnlineServiceObjects(world);
    if (std::string refused = tf::app::ApplyChoice(game); !refused.empty()) {
        std::fprintf(stderr, "tallowfort: %s\n", refused.c_str());
        return 1;
    }
    tf::Handle<tf::app::AutoplayBot> bot;
    if (game.autoplay) {
        tf::GameObject* holder = world.CreateObject("AutoplayBot");
        world.DontDestroyOnLoad(holder);
        bot = holder->AddComponent<tf::app::AutoplayBot>();
        bot->idle = *game.autoplay == "idle";
        if (!bot->idle) holder->AddComponent<tf::app::AutoplaySpender>();
    }
    tf::Handle<tf::app::ScriptRunner> runner;
    if (script) {
        tf::GameObject* holder = world.CreateObject("ScriptRunner");
        world.DontDestroyOnLoad(holder);
        runner = holder->AddComponent<tf::app::ScriptRunner>();
        runner->Begin(std::move(script->script));
    }
    if (game.session) {
        tf::GameObject* session = world.CreateObject("SessionBot");
        world.DontDestroyOnLoad(session);
        session->AddComponent<tf::app::SessionBot>()->shotFolder = *game.session;
    }
    // A player starts at the Menu; a map asked for on the command line (and the bot) starts at once.
    world.LoadScene(game.map || game.autoplay ? tf::kPlayScene : tf::kStartScene);
    world.EndFrame();  // build it now, so the very first frame already shows it

    engine.SetFrameRate(tf::app::ChosenFrameRate(
        game, engine.settings().GetInt(tf::app::kFramesPerSecondKey, tf::EngineConfig::kDisplayRate)));
    for (long long frame = 0; !engine.quitRequested() && (options.frames < 0 || frame < options.frames);
         ++frame)
        engine.RunPacedFrame();
    if (game.stats) std::printf("%s\n", engine.frameStats().Json(engine.renderer().drawing()).c_str());
    if (runner && !runner->finished())
        runner->RunEnded(engine.quitRequested()
                             ? "the game quit"
                             : "the run stopped after --frames " + std::to_string(options.frames));
    int status = runner ? runner->exitCode() : bot ? bot->exitCode() : 0;
    if (!options.screenshot.empty() && !engine.SaveScreenshot(options.screenshot)) status = 1;
    // The last save point: what it cannot write is lost, and the exit status must say so.
    engine.settings().Flush();
    if (const tf::SaveStatus saved = engine.settings().saveStatus(); !saved.saving) {
        const std::string file = engine.dataDir() + "settings.db";
        const bool named = saved.reason.find(file) != std::string::npos;
        std::fprintf(
            stderr, "tallowfort: %s\n",
            (named ? saved.reason : "progress was not saved to " + file + ": " + saved.reason).c_str());
        if (status == 0) status = 1;
    }
    return status;
}
