// The names the Play-scene tap router compares the hit object's name with. The end and settings
// panels name their buttons accordingly.
#pragma once

#include <optional>
#include <string>

namespace tf {

struct ButtonEndGame {
    static constexpr const char* nextMap = "Next Map";
    static constexpr const char* back = "Back To Map";
    static constexpr const char* faceBook = "FaceBook";
    static constexpr const char* shareFace = "ShareFace";
    static constexpr const char* inviteFace = "InviteFace";
    static constexpr const char* restartMission = "Restart Mission";
    static constexpr const char* rate = "Rate Game";
    static constexpr const char* ButtonShop = "Button_Shop";
    static constexpr const char* getMoney = "Button_GetMoney";
    static constexpr const char* moreGame = "More_Game";
    static constexpr const char* soundNormal = "Button_SoundNormal";
    static constexpr const char* soundtrack = "Button_Soundtrack";
    static constexpr const char* showInformation = "Button_ShowInfor";
    static constexpr const char* leaderBoard = "ButtonLeaderBoard";
};

// The buy buttons are "Button_BuyFireCreacker1" .. "Button_BuyFireCreacker8".
inline constexpr int kBuyButtons = 8;

// The 0-based buy position a buy button's name stands for; nothing for any other name.
inline std::optional<int> BuyPosition(const std::string& name) {
    static const std::string prefix = "Button_BuyFireCreacker";
    if (name.size() != prefix.size() + 1 || name.compare(0, prefix.size(), prefix) != 0) return {};
    const int k = name.back() - '1';
    if (k < 0 || k >= kBuyButtons) return {};
    return k;
}

}  // namespace tf
