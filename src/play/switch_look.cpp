#include "play/switch_look.h"

#include "sound/sound_switches.h"

namespace tf {

void SwitchLook::Update() {
    SpriteRenderer* p = picture.Get();
    if (!p) return;
    // The same reading as the button's label ("Sound On" / "Sound Off").
    const bool isOn = music ? MusicSwitchOn() : EffectsSwitchOn();
    const std::shared_ptr<const Picture>& shown = isOn ? on : off;
    if (p->picture != shown) p->picture = shown;
}

}  // namespace tf
