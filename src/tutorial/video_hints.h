// The video hints (TutoClickVideo): a small state machine of the Play scene that lights one hint
// marker at a time on the way to a rewarded video (the settings button, the pause panel's
// get-money button, the shop button, the shop's Gcoin page, its get-Gcoin entry, the social-page
// button) and, in two states, starts the video itself. The rest of the scene reports what the
// player does as events (video_hint_table.h); each moves the machine by the table and runs the
// new state's action. It starts in state 7 with every level and stands still once the level ends.
#pragma once

#include <functional>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "tutorial/video_hint_table.h"

namespace tf {

class TutoClickVideo : public ComponentT<TutoClickVideo, Behaviour> {
  public:
    static inline Handle<TutoClickVideo> instance;

    // --- Scene-set: the markers, each shown only while its hint stands.
    Handle<GameObject> btnChildGetGcoin;  // the get-Gcoin entry's normal face, hidden under its hint
    Handle<GameObject> tutoButtonSetting, tutoButtonGetMoney, tutoButtonShop, tutoButtonShopGcoin,
        tutoButtonGetGcoin, tutoButtonFace;

    // --- What the machine asks of the scene around it (the Play scene fills them in).
    struct Seams {
        std::function<bool()> isVideoUsed;  // the HUD's isBuyOnce: a video was used this level
        // The pause panel's money video and the shop's Gcoin video, started as their buttons do
        // (one video at a time: a request while one is open starts nothing).
        std::function<void()> startMoneyVideo;
        std::function<void()> startGcoinVideo;
    } seams;

    bool isClickVIdeo = true;  // the settings-button hint may still be shown
    int state = kHintStartState;

    void Awake() override;

    // An event from the scene.
    void SetStateVideo(TypeClickVideo type);
    // A press of the pointer outside the shop: the settings-button hint may light.
    void SetOnTutoButtonSetting();
    // The Gcoin video paid out: its hint goes and the machine rests in state 7.
    void AddGcoin();

    void CallMethodState(int s);
    void SetOffTutoGetGcoin();
    void SetTutoButtonSetting(TypeClickVideo type);

    // The marker lit now, as the trace names it: "settings", "getMoney", "shop", "shopGcoin",
    // "getGcoin", "social", or "none".
    const char* LitMarker() const;

  private:
    HintSituation Situation() const;
    void HideStateMarkers();
    void Trace() const;
};

}  // namespace tf
