/*
 * Shows one line of text on a bar that fades out by itself. The first Show with a world builds the
 * notice and keeps it across scene loads; later calls reuse it, replacing the text and restarting
 * the time. Update draws the fade from left_, counts it down and deactivates the object at the
 * end, and Show activates it again.
 */
#include "online/online_notice.h"

#include <algorithm>

#include "content/art/panel_art.h"
#include "online/online_ui.h"
#include "platform/core/log.h"
#include "platform/core/single_instance.h"

namespace tf {

namespace {

constexpr Vec3 kNoticeAt{1700, 0, -10};
constexpr Vec3 kBarLocal{0, -1.85f, 0};
constexpr float kFadeSeconds = 0.6f;
constexpr int kOrder = art::ui::kOrderCurtain + 10;

OnlineNotice* Build(World& w) {
    art::RegisterPanelArt();
    GameObject* root = online_ui::Screen(w, "OnlineNotice", kNoticeAt, online_ui::kNoticeDepth);
    // The parent is the object kept, and the notice stays with it as its child.
    w.DontDestroyOnLoad(root->parent());
    // Inactive while it is put together and switched on last, when the bar and text handles that
    // Show and Update use are set.
    root->SetActive(false);
    auto* notice = root->AddComponent<OnlineNotice>();
    GameObject* bar = online_ui::Sprite(w, "NoticeBar", root, art::kNoticeBar, kBarLocal, kOrder);
    bar->SetLocalScale({0.95f, 0.8f, 1});
    notice->bar = bar->GetComponent<SpriteRenderer>();
    notice->bar->color = art::ui::kTextOutline;
    notice->text = online_ui::Label(w, "NoticeText", root, kBarLocal, art::ui::kFontHudSmall, art::ui::kText,
                                    kOrder + 1);
    root->SetActive(true);
    return notice;
}

}  // namespace

void OnlineNotice::Awake() {
    // Publishes the instance, by which later Show calls find this notice instead of building
    // another.
    ClaimInstance(instance, this);
}

void OnlineNotice::Show(const std::string& line) {
    log::Info("notice: " + line);
    World* w = CurrentWorldOrNull();
    OnlineNotice* notice = instance.Get();
    if (!notice && w) notice = Build(*w);
    if (!notice) return;
    notice->gameObject()->SetActive(true);
    notice->text->text = line;
    notice->left_ = kShownSeconds;
    // Applies the full opacity at once; after an earlier notice the colours still hold the faded
    // alpha.
    notice->Update();
}

std::string OnlineNotice::Showing() {
    const OnlineNotice* notice = instance.Get();
    return notice && notice->gameObject()->activeInHierarchy() ? notice->text->text : "";
}

void OnlineNotice::Update() {
    // Opaque until the last kFadeSeconds, then linear: 0.3 s left gives 0.3 / 0.6 = 0.5 for the
    // text and 0.5 * 0.92 = 0.46 for the bar.
    const float alpha = std::clamp(left_ / kFadeSeconds, 0.0f, 1.0f);
    if (TextRenderer* t = text.Get()) t->color.a = alpha;
    if (SpriteRenderer* b = bar.Get()) b->color.a = alpha * 0.92f;
    if (left_ <= 0) {
        gameObject()->SetActive(false);
        return;
    }
    // Unscaled time, so the notice still runs out while the game's time scale is zero.
    left_ -= gameObject()->world()->time().unscaledDeltaTime();
}

}  // namespace tf
