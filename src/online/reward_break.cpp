/*
 * Runs a countdown card in place of a video and answers each request with a VideoResult. Show
 * builds the card and then hands it the done callback. Update, the Skip button and OnDestroy lead
 * into Close, which takes the callback out of the card before calling it, so a card answers once.
 * RewardBreakCard::showing links both halves: IsReady refuses a new break while it is set.
 */
#include "online/reward_break.h"

#include <cmath>
#include <utility>

#include "online/online_settings.h"
#include "online/online_ui.h"
#include "online/service_cover.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/render/sprite_renderer.h"

namespace tf {

namespace {

constexpr Vec3 kCardAt{1500, 0, -10};
constexpr const char* kCoverName = "rewardBreak";
constexpr int kOrder = art::ui::kOrderPanel;
constexpr Color kCardVeil{0.03f, 0.05f, 0.09f, 0.94f};

// Rounds up and stops at zero: 14.2 seconds left reads "15", 0.3 reads "1", and an overshoot to
// -1.5 reads "0".
std::string CountdownText(float seconds) {
    return std::to_string(static_cast<int>(std::ceil(std::max(0.0f, seconds))));
}

RewardBreakCard* BuildCard(World& w, const VideoRequest& request, float seconds) {
    GameObject* root = online_ui::Screen(w, "RewardBreak", kCardAt, online_ui::kScreenDepth);
    root->SetActive(false);
    auto* card = root->AddComponent<RewardBreakCard>();
    card->secondsLeft = seconds;
    online_ui::Veil(w, "Veil", root, kCardVeil, kOrder);
    GameObject* panel = online_ui::Sprite(w, "Panel", root, "ui.panel", {0, 0.02f, 0}, kOrder + 1);
    panel->SetLocalScale({1.5f, 1.62f, 1});
    online_ui::Label(w, "Title", root, {0, 1.45f, 0}, 30, art::ui::kTextTitle)->text = "Reward break";
    online_ui::Label(w, "Reward", root, {0, 0.75f, 0}, 26)->text = request.reward;
    online_ui::Label(w, "Note", root, {0, 0.25f, 0}, art::ui::kFontHudSmall, art::ui::kTextMuted)->text =
        "Stay to the end of the countdown to collect it.";
    card->countdown = online_ui::Label(w, "Countdown", root, {0, -0.4f, 0}, 44, art::ui::kTextWarning);
    card->countdown->text = CountdownText(seconds);
    online_ui::Button(w, "Skip", root, "Skip", {0, -1.35f, 0}, kOrder + 3)->AddComponent<RewardBreakSkip>();
    // Switched on only here, once the seconds, the label and the Skip button are in place, so the
    // card does not go live half built.
    root->SetActive(true);
    return card;
}

}  // namespace

void RewardBreak::Initialize(const std::string&, bool) {
    initialized_ = true;
}

bool RewardBreak::IsReady(const std::string&) const {
    return initialized_ && !RewardBreakCard::showing;
}

void RewardBreak::Show(const VideoRequest& request, Done done) {
    World* w = CurrentWorldOrNull();
    // A refused request is answered with failed before Show returns, so the caller must be ready
    // for the answer by then.
    if (!w || !IsReady(request.placement)) {
        if (done) done(VideoResult::failed);
        return;
    }
    RewardBreakCard* card = BuildCard(*w, request, online::RewardBreakSeconds());
    card->done = std::move(done);
}

void RewardBreakCard::Awake() {
    showing = this;
    ServiceCover::Cover(kCoverName);
    log::Info("reward break: shown");
}

void RewardBreakCard::Update() {
    const Input* input = Input::Current();
    if (input && input->GetBackDown()) {
        Skip();
        return;
    }
    // Unscaled time keeps the countdown running whatever the game's time scale; while the app is
    // paused it stands still.
    if (!appPaused_) secondsLeft -= gameObject()->world()->time().unscaledDeltaTime();
    if (TextRenderer* t = countdown.Get()) t->text = CountdownText(secondsLeft);
    if (secondsLeft <= GameTime::kEpsilon) Close(VideoResult::finished);
}

void RewardBreakCard::OnDestroy() {
    // A scene load under the card ends it unwatched.
    Close(VideoResult::failed);
}

void RewardBreakCard::Close(VideoResult result) {
    // Destroying the camera object below leads to OnDestroy and a second Close; done is empty by
    // then, so that call answers nothing.
    RewardedVideo::Done answer = std::exchange(done, {});
    if (showing == this) showing = nullptr;
    ServiceCover::Uncover(kCoverName);
    if (GameObject* o = gameObject(); o && !o->destroyed()) {
        // The card hangs under its camera object: both go.
        GameObject* camera = o->parent() ? o->parent() : o;
        o->world()->Destroy(camera);
    }
    // Comes last, so the callback finds showing cleared and the card already given up.
    if (answer) answer(result);
}

void RewardBreakSkip::OnPointerDown() {
    if (GameObject* o = gameObject(); o && o->parent())
        if (auto* card = o->parent()->GetComponent<RewardBreakCard>()) card->Skip();
}

}  // namespace tf
