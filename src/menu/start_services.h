// The services the first scene holds for the whole run: the connectivity probe with the app start
// (AdMobClass) and the second video network's gift video (AdColonyControllerB). Both keep their
// objects across scene loads; a later copy removes itself.
//
// The online sides are stand-ins until the online services exist: they log that they are not
// available, the probe reads as offline and no gift video is ever ready.
#pragma once

#include <functional>

#include "platform/core/component.h"

namespace tf {

class AdMobClass : public ComponentT<AdMobClass, Behaviour> {
  public:
    static inline Handle<AdMobClass> instance;

    bool isConnect = false;  // what the last connectivity check found

    // The app start: claims the instance, clears the difficulty choice, keeps this object, checks
    // the connection and loads the Menu.
    void Start() override;
    void CheckInternet();
};

class AdColonyControllerB : public ComponentT<AdColonyControllerB, Behaviour> {
  public:
    static inline Handle<AdColonyControllerB> instance;

    // Run once a gift video has been watched to its end.
    std::function<void()> rewardCallback;

    void Awake() override;
    static bool IsLoadVideoAdcolonyForGiftStatic();
    void ShowAdColony();
};

}  // namespace tf
