/*
 * Turns the scene's events into hint markers and video starts. SetStateVideo is the main path: it
 * clears the state markers, asks GetStateLogicNext for the next state from a fresh Situation, then
 * lets CallMethodState light that state's marker or start its video. The settings marker runs
 * beside this path, lit by SetOnTutoButtonSetting without a state change and limited by
 * isClickVIdeo.
 */
#include "tutorial/video_hints.h"

#include <string>

#include "level/game_controller.h"
#include "online/connectivity.h"
#include "online/rewarded_videos.h"
#include "online/social.h"
#include "platform/core/log.h"
#include "platform/core/single_instance.h"
#include "platform/core/trace.h"
#include "presentation/shown.h"

namespace tf {

namespace {

bool VideoReady() {
    const RewardedVideos* videos = RewardedVideos::instance.Get();
    return videos && videos->IsLoadVideo();
}

bool IsShown(const Handle<GameObject>& o) {
    const GameObject* obj = o.Get();
    return obj && obj->activeSelf();
}

}  // namespace

void TutoClickVideo::Awake() {
    ClaimInstance(instance, this);
    // The probe's answer decides whether the social-page hint may come (state 13). The scene's
    // own hold-back of videos (100 s) is set where the Play scene starts its online services.
    Connectivity::Check();
    SetShown(tutoButtonSetting, false);
    HideStateMarkers();
    SetShown(btnChildGetGcoin, true);
}

// Read anew for each event, so the table judges the present moment. An unset isVideoUsed seam
// counts as no video used.
HintSituation TutoClickVideo::Situation() const {
    HintSituation s;
    s.videoReady = VideoReady();
    s.videoUsed = seams.isVideoUsed && seams.isVideoUsed();
    s.online = Connectivity::IsOnline();
    s.loggedIn = SocialManager::IsLoggedIn();
    return s;
}

// Leaves out the settings marker, which belongs to no state and has to outlast events other than
// clickOnSetting.
void TutoClickVideo::HideStateMarkers() {
    for (const Handle<GameObject>* marker :
         {&tutoButtonGetMoney, &tutoButtonShop, &tutoButtonShopGcoin, &tutoButtonGetGcoin, &tutoButtonFace})
        SetShown(*marker, false);
}

void TutoClickVideo::SetOnTutoButtonSetting() {
    if (!isClickVIdeo || GameController::isEndGame) return;
    if (!VideoReady() || (state != 7 && state != 8)) return;
    SetShown(tutoButtonSetting, true);
    // Spent once lit: the marker can't light again until a clickGetGcoin or clickGetMoney event
    // sets the flag back.
    isClickVIdeo = false;
    Trace();
}

void TutoClickVideo::SetStateVideo(TypeClickVideo type) {
    SetShown(btnChildGetGcoin, true);
    HideStateMarkers();
    // Tested after the clearing, so an event at the end of the level still puts the state markers
    // out while the state stays put.
    if (GameController::isEndGame) return;
    if (type == TypeClickVideo::clickGetGcoin) isClickVIdeo = true;
    if (type == TypeClickVideo::clickGetMoney) {
        if (VideoReady() && seams.startMoneyVideo) seams.startMoneyVideo();
        isClickVIdeo = true;
    }
    SetTutoButtonSetting(type);
    const int next = GetStateLogicNext(state, type, Situation());
    if (next < 0) return;
    state = next;
    // Runs even when the state is unchanged, because the markers were just hidden: clickGetMoney
    // in state 4 stays in 4 and relights the Gcoin page marker. States 2 and 6 always move on at
    // the next event, so their action isn't repeated this way.
    CallMethodState(state);
    Trace();
}

void TutoClickVideo::SetTutoButtonSetting(TypeClickVideo type) {
    if (type != TypeClickVideo::clickOnSetting || !IsShown(tutoButtonSetting)) return;
    SetShown(tutoButtonSetting, false);
    isClickVIdeo = false;
}

void TutoClickVideo::CallMethodState(int s) {
    log::Info("TutoClickVideo: state " + std::to_string(s));
    switch (s) {
        case 1:
            SetShown(tutoButtonGetMoney, true);
            break;
        case 2:
            if (seams.startMoneyVideo) seams.startMoneyVideo();
            break;
        case 3:
            SetShown(tutoButtonShop, true);
            break;
        case 4:
        case 9:
        case 11:
            SetShown(tutoButtonShopGcoin, true);
            break;
        case 5:
        case 10:
        case 12:
            SetShown(tutoButtonGetGcoin, true);
            SetShown(btnChildGetGcoin, false);
            break;
        case 6:
            SetOffTutoGetGcoin();
            if (seams.startGcoinVideo) seams.startGcoinVideo();
            break;
        case 13:
            SetShown(tutoButtonFace, true);
            break;
        default:
            break;
    }
}

void TutoClickVideo::SetOffTutoGetGcoin() {
    SetShown(tutoButtonGetGcoin, false);
    SetShown(btnChildGetGcoin, true);
}

void TutoClickVideo::AddGcoin() {
    log::Info("Add Coin");
    SetOffTutoGetGcoin();
    // Set directly, without the table or CallMethodState, so no new marker lights here.
    state = kHintStartState;
    Trace();
}

// The first shown marker in list order wins. If the settings marker is still lit when clickShopNow
// leads from 7 to 11, the answer is "settings", not "shopGcoin".
const char* TutoClickVideo::LitMarker() const {
    const std::pair<const Handle<GameObject>*, const char*> markers[] = {
        {&tutoButtonSetting, "settings"},    {&tutoButtonGetMoney, "getMoney"}, {&tutoButtonShop, "shop"},
        {&tutoButtonShopGcoin, "shopGcoin"}, {&tutoButtonGetGcoin, "getGcoin"}, {&tutoButtonFace, "social"}};
    for (const auto& [marker, name] : markers)
        if (IsShown(*marker)) return name;
    return "none";
}

void TutoClickVideo::Trace() const {
    TF_TRACE("hint", {"state", state}, {"marker", LitMarker()});
}

}  // namespace tf
