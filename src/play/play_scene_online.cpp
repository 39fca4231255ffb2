/*
 * Connects the Play scene to the online services. ButtonGame calls them through its `services` and
 * `seams`, which ConnectServices fills; the builders then add the screenshot button, the
 * leaderboard button and the heart video. BuildPlayControls must have run first, since the work
 * starts from ButtonGame::instance, and the leaderboard button also needs the level's lose panel.
 * Callbacks may run long after the press that started them, so they look up singletons when called
 * or hold handles, and do without whatever has gone.
 */
#include "play/play_scene_online.h"

#include <utility>

#include "content/art/menu_art.h"
#include "level/button_game.h"
#include "level/button_game_names.h"
#include "level/game_data.h"
#include "online/connectivity.h"
#include "online/heart_video.h"
#include "online/online_actions.h"
#include "online/online_settings.h"
#include "online/online_ui.h"
#include "online/rewarded_videos.h"
#include "online/service_cover.h"
#include "online/social.h"
#include "online/video_rewards.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "play/end_level_panel.h"
#include "play/end_panel_scene.h"
#include "play/mission_popup.h"
#include "play/play_scene_hud.h"
#include "play/play_scene_ui.h"
#include "sound/game_clips.h"

namespace tf {

namespace {

using namespace art::ui;

constexpr Vec3 kPanelRoot = kPanelCameraPosition + Vec3{0, 0, 10};
constexpr Vec2 kScreenshotButton{3.78f, 0.3f};  // right of the panel, clear of the item bar
constexpr Vec2 kLeaderboardButton{1.62f, 1.27f};
constexpr Vec2 kLeaderboardScale{0.62f, 0.6f};
constexpr Vec3 kHeartPlus{-1.82f, 1.66f, 0};
constexpr Vec3 kHeartQuestionAt{1800, 0, -10};
constexpr float kPlusBlinkSeconds = 0.9f;
constexpr int kFlashOrder = kOrderCurtain - 1;
constexpr int kMoneyCountStep = 20;  // the money label counts up the video money in steps of 20

// --- What the panels' online buttons do.

// Offline, the mission pop-up's notice answers instead ("You need to connect internet.").
bool Online() {
    if (Connectivity::IsOnline()) return true;
    if (MissionPopup* popup = MissionPopup::instance.Get()) popup->DisplayInternetPopup();
    return false;
}

// Passes a state name to the video hint through ButtonGame's seam. With no ButtonGame, or with the
// seam unset, the state is simply dropped.
void TellVideoHint(const char* state) {
    const ButtonGame* game = ButtonGame::instance.Get();
    if (game && game->seams.setVideoHintState) game->seams.setVideoHintState(state);
}

// False means the action did not start: offline, a page that OpenPage refused, or a value outside
// the enum. True for the login cases says only that the request was handed over, as their work
// happens in a callback.
bool RunOnlineAction(OnlineAction action) {
    if (!Online()) return false;
    switch (action) {
        case OnlineAction::socialPage:
            online_actions::WithSocialLogin([] {
                // Checked inside the callback, after the login attempt. Only the hint depends on
                // the answer; the page opens either way.
                if (SocialManager::IsLoggedIn()) TellVideoHint("clickButtonFace");
                online_actions::OpenSocialPage();
            });
            return true;
        case OnlineAction::inviteFriends:
            online_actions::WithSocialLogin([] {
                if (SocialManager* social = SocialManager::instance.Get()) social->OnInviteFriendClicked();
            });
            return true;
        case OnlineAction::shareLink:
            online_actions::ShareScreen();
            return true;
        case OnlineAction::rateGame:
            return online_actions::OpenPage(GameData::linkShareAndroid(), "the store page");
        case OnlineAction::moreGames:
            return online_actions::OpenPage(online::Address(online::kDeveloperPageLink), "the maker's page");
        case OnlineAction::leaderBoard:
            online_actions::ShowLeaderboard();
            return true;
    }
    return false;
}

// The money video pays the level money and counts the money label up to it.
void PayVideoMoney(const Handle<GameController>& level) {
    GameController* gc = level.Get();
    if (!gc) return;
    // Taken before the payment, because the label needs its starting figure. If the total goes
    // from 100 to 160, the panel receives 160, 100 and the step 20, which makes three steps.
    const int before = gc->GetMoney();
    gc->AddMoney(RewardAmounts::levelMoney, false);
    // Refreshes what the new total can buy, using the sum read back from the level rather than one
    // worked out here.
    gc->DisplayMoneyEnoughBuyFire(gc->GetMoney());
    if (EndLevelPanel* panel = EndLevelPanel::instance.Get())
        panel->DisplayMoneyToMoney(gc->GetMoney(), before, kMoneyCountStep);
    TellVideoHint("sceenVideo");
}

void ConnectServices(ButtonGame& game, GameController& level) {
    OnlineServices& s = game.services;
    s.request = RunOnlineAction;
    s.isRewardedVideoReady = [] {
        const RewardedVideos* videos = RewardedVideos::instance.Get();
        return videos && videos->IsLoadVideo();
    };
    s.isGiftVideoReady = RewardedVideos::IsLoadVideoForGiftStatic;
    // Returns false when there is no video service, so the caller can tell that nothing was shown.
    // The level and the scene are held by handle because the reward arrives only after the video
    // has played.
    s.showVideo = [level = Handle<GameController>(&level), scene = Handle<GameObject>(game.gameObject())](
                      LevelVideo video, std::function<void()> onDelivered) {
        RewardedVideos* videos = RewardedVideos::instance.Get();
        if (!videos) return false;
        // The gift replay passes the caller's callback straight on; any other value is treated as
        // the money video.
        if (video == LevelVideo::giftReplay)
            return videos->ShowVideo(RewardKind::giftReplay, std::move(onDelivered), scene.Get());
        return videos->ShowVideo(
            RewardKind::levelMoney,
            [level, onDelivered = std::move(onDelivered)] {
                // The money is paid before the caller's callback runs, so the callback sees the
                // new total. If the level is gone the payment is skipped, but the callback still
                // runs.
                PayVideoMoney(level);
                if (onDelivered) onDelivered();
            },
            scene.Get());
    };
    s.shareScreenshot = [] { online_actions::ShareScreen(); };
    s.isCovered = ServiceCover::IsCovered;
    game.seams.checkInternet = Connectivity::Check;
}

// --- What the player sees.

// The screenshot button, shown while the game stands still, and the white flash over the screen.
void BuildScreenshot(World& w, ButtonGame& game) {
    // Has to come before the button, whose picture is looked up by name and measured for the
    // collider.
    art::RegisterMenuArt();
    GameObject* root = UiObject(w, "OnlineButtons", nullptr, kPanelRoot);
    GameObject* button = UiSprite(w, "ButtonScreenShot", root, "menu.icon.screenshot",
                                  {kScreenshotButton.x, kScreenshotButton.y, 0}, kOrderPlate);
    // The press area follows the picture's own size, so new art needs no change here.
    const Vec2 size = button->GetComponent<SpriteRenderer>()->picture->worldSize();
    button->AddComponent<BoxCollider2D>()->size = size;
    button->SetActive(false);
    game.obj_BtnScreenShot = button;

    GameObject* flash = online_ui::Sheet(w, "obj_WhenScreenShot", root, Color::White(), kFlashOrder);
    flash->SetActive(false);
    game.obj_WhenScreenShot = flash;
    game.clipTakeScreenShot = GameClips::Current().Get("ButtonGame.clipTakeScreenShot");
}

void BuildLeaderboardButton(World& w, GameController& level) {
    GameObject* panel = level.youLose.Get();
    // The button hangs on the panel's first child, so the order of the children matters. Without a
    // panel or that child, no button is made.
    GameObject* board = panel ? panel->GetChild(0) : nullptr;
    if (!board) return;
    GameObject* button = AddPanelButton(w, ButtonEndGame::leaderBoard, board, kLeaderboardButton,
                                        kLeaderboardScale, "Records");
    // The panel camera sees only this layer. The call is recursive so that the caption under the
    // button is moved along with it.
    button->SetLayerRecursively(w.layers().NameToLayer(kUiLayerName));
}

// The question of the heart video, on a screen of its own above the game.
GameObject* BuildHeartQuestion(World& w, HeartVideo& heart) {
    GameObject* camera = nullptr;
    GameObject* root =
        online_ui::Screen(w, "HeartVideoQuestion", kHeartQuestionAt, online_ui::kScreenDepth, &camera);
    online_ui::Veil(w, "Veil", root, {0.03f, 0.05f, 0.09f, 0.6f}, kOrderPanel);
    online_ui::Sprite(w, "Panel", root, "ui.panel", {0, 0.2f, 0}, kOrderPanel + 1)
        ->SetLocalScale({1.4f, 1.1f, 1});
    online_ui::Label(w, "Title", root, {0, 0.95f, 0}, 28, kTextTitle)->text = "More hearts?";
    online_ui::Label(w, "Question", root, {0, 0.35f, 0}, kFontHud)->text =
        "Watch a video for +" + std::to_string(heart.heartToAdd) + " hearts";
    // The names come from HeartVideo's constants, not from literals, so both sides use the same
    // ones.
    online_ui::Button(w, HeartVideo::kWatch, root, "Watch", {-0.85f, -0.5f, 0}, kOrderPanel + 3);
    online_ui::Button(w, HeartVideo::kNoWatch, root, "No thanks", {0.85f, -0.5f, 0}, kOrderPanel + 3);
    heart.camera1 = camera->GetComponent<Camera>();
    return camera;
}

void BuildHeartVideo(World& w, GameController& level) {
    GameObject* hud = w.Find("HUD");
    GameObject* holder = UiObject(w, "VideoToGetHeart", hud, kHeartPlus);
    holder->SetActive(false);  // configured before it wakes
    auto* heart = holder->AddComponent<HeartVideo>();
    GameObject* plus = UiSprite(w, "ButtonPlus", holder, "ui.button", {}, kOrderPlate);
    plus->SetLocalScale({0.42f, 0.62f, 1});
    // The stretch undoes the uneven scale of the plate above it: 1.3 * 0.42 = 0.546 across and 0.9
    // * 0.62 = 0.558 up, so the heart looks nearly even.
    UiSprite(w, "Heart", plus, "ui.heart", {-0.28f, 0, 0}, kOrderIcon)->SetLocalScale({1.3f, 0.9f, 1});
    UiLabel(w, "Label", plus, {0.22f, 0, 0}, kFontHudSmall, TextAlign::Center)->text =
        "+" + std::to_string(heart->heartToAdd);
    AddBlink(*plus, kPlusBlinkSeconds, {{"Heart"}});
    // Sits on the holder and not on the plus, whose scale of 0.42 by 0.62 would shrink the press
    // area.
    heart->box = holder->AddComponent<BoxCollider2D>();
    heart->box->size = {0.7f, 0.36f};
    heart->objButtonPlus = plus;
    heart->objPopup = BuildHeartQuestion(w, *heart);

    const Handle<HeartVideo> handle(heart);
    // Answers 0 once the heart video is gone, so the level reads it as no videos watched.
    level.seams.numberWatchVideoToAddHeart = [handle] {
        const HeartVideo* h = handle.Get();
        return h ? h->numberWatchVideoToAddHeart : 0;
    };
    level.seams.showHeartVideoOffer = [handle] {
        if (HeartVideo* h = handle.Get()) h->Offer();
    };
    holder->SetActive(true);
}

}  // namespace

void BuildPlayOnline(World& w, GameController& level) {
    // Without a ButtonGame nothing below happens, the hold on the videos included.
    ButtonGame* game = ButtonGame::instance.Get();
    if (!game) return;
    ConnectServices(*game, level);
    BuildScreenshot(w, *game);
    BuildLeaderboardButton(w, level);
    BuildHeartVideo(w, level);
    if (RewardedVideos* videos = RewardedVideos::instance.Get())
        videos->HoldBackForNewLevel(VideoSpacing::playScene);
}

}  // namespace tf
