#include "presentation/save_notice_banner.h"

#include <algorithm>
#include <cctype>

#include "content/art/lettering.h"
#include "content/art/panel_art.h"
#include "content/art/ui_style.h"
#include "platform/core/camera.h"
#include "platform/core/single_instance.h"

namespace tf {

namespace {

// A camera of its own, far from every scene's, above the interface and the online notice.
constexpr Vec3 kCameraAt{-1700, 0, -10};
constexpr float kDepth = 31;
// Under the HUD's top row, over the field; the bar's picture is 4.4 x 0.6 units.
constexpr Vec3 kBarLocal{0, 1.4f, 10};
constexpr Vec3 kBarScale{1.5f, 1.6f, 1};
constexpr float kHeadingY = 0.16f;
constexpr float kDetailY = -0.18f;
constexpr float kTextWidth = 6.2f;  // world units the lines may take, inside the bar
constexpr float kFadeSeconds = 0.6f;
constexpr int kOrder = art::ui::kOrderCurtain + 20;
constexpr const char* kUiLayer = "UI";

// Folders mean nothing to a player and make the line too long to read: a path keeps its name.
std::string WithoutFolders(const std::string& text) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        const bool startsPath =
            text[i] == '/' && (i == 0 || std::isspace(static_cast<unsigned char>(text[i - 1])));
        if (!startsPath) {
            out += text[i++];
            continue;
        }
        size_t end = i;
        while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])) &&
               text[end] != ')' && text[end] != ';' && text[end] != ',')
            ++end;
        const std::string path = text.substr(i, end - i);
        out += path.substr(path.find_last_of('/') + 1);
        i = end;
    }
    return out;
}

// What the store says in brackets is for the log (SQLite's own words); a player reads the rest.
std::string WithoutAsides(const std::string& text) {
    std::string out;
    int depth = 0;
    for (char c : text) {
        if (c == '(') ++depth;
        if (depth == 0) out += c;
        if (c == ')' && depth > 0) --depth;
    }
    size_t at;
    while ((at = out.find("  ")) != std::string::npos || (at = out.find(" ;")) != std::string::npos)
        out.erase(at, 1);
    return out;
}

std::string Sentence(std::string text) {
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

}  // namespace

SaveNoticeWords WordsFor(const SaveNotice& notice) {
    const std::string detail = Sentence(WithoutFolders(notice.message));
    switch (notice.kind) {
        case SaveNotice::Kind::NotSaving:
            // A store that gave up the file keeps nothing past the session; a failed write is retried.
            if (notice.message.find("session only") != std::string::npos)
                return {"Progress will not be kept", detail};
            return {"Progress could not be saved", detail + "; it is tried again as you play"};
        case SaveNotice::Kind::SavingAgain:
            return {"Progress is saved again", detail};
        case SaveNotice::Kind::FileReplaced:
            return {"Saved progress was damaged", WithoutAsides(detail)};
    }
    return {};
}

void SaveNoticeBanner::Create(World& w) {
    if (instance) return;
    art::RegisterPanelArt();
    const int ui = w.layers().NameToLayer(kUiLayer);
    GameObject* cam = w.CreateObject("SaveNoticeCamera");
    cam->SetLocalPosition(kCameraAt);
    auto* camera = cam->AddComponent<Camera>();
    camera->depth = kDepth;
    camera->cullingMask = w.layers().Mask(kUiLayer);
    w.DontDestroyOnLoad(cam);
    GameObject* root = w.CreateObject("SaveNotice", cam);
    root->SetLayer(ui);
    root->SetLocalPosition(kBarLocal);
    auto* banner = root->AddComponent<SaveNoticeBanner>();
    GameObject* bar = CreateSpriteObject(w, "SaveNoticeBar", root, art::kNoticeBar, kOrder);
    bar->SetLayer(ui);
    bar->SetLocalScale(kBarScale);
    banner->bar = bar->GetComponent<SpriteRenderer>();
    auto line = [&](const char* name, float y, int size, Color colour) {
        GameObject* o = w.CreateObject(name, root);
        o->SetLayer(ui);
        o->SetLocalPosition({0, y, 0});
        TextRenderer& t = art::ui::AddLettering(*o, size, colour, kOrder + 1);
        t.maxWidth = kTextWidth;
        return Handle<TextRenderer>(&t);
    };
    banner->heading = line("SaveNoticeHeading", kHeadingY, art::ui::kFontHudSmall, art::ui::kTextWarning);
    banner->detail = line("SaveNoticeText", kDetailY, art::ui::kFontHudSmall - 3, art::ui::kText);
    banner->Update();  // hidden until the store has something to say
}

std::string SaveNoticeBanner::Showing() {
    const SaveNoticeBanner* b = instance.Get();
    return b && b->left_ > 0 && b->heading ? b->heading->text : "";
}

void SaveNoticeBanner::Awake() {
    ClaimInstance(instance, this);
}

void SaveNoticeBanner::ShowNext() {
    const SaveNoticeWords words = WordsFor(waiting_.front());
    waiting_.pop_front();
    heading->text = words.heading;
    detail->text = words.detail;
    left_ = kShownSeconds;
}

void SaveNoticeBanner::Update() {
    if (SettingsStore* store = SettingsStore::Current())
        for (SaveNotice& n : store->TakeSaveNotices()) waiting_.push_back(std::move(n));
    if (left_ <= 0 && !waiting_.empty()) ShowNext();
    const float alpha = std::clamp(left_ / kFadeSeconds, 0.0f, 1.0f);
    heading->color.a = detail->color.a = alpha;
    bar->color = art::ui::kTextOutline;
    bar->color.a = alpha * 0.92f;
    for (Component* c : {static_cast<Component*>(bar.Get()), static_cast<Component*>(heading.Get()),
                         static_cast<Component*>(detail.Get())})
        c->SetEnabled(left_ > 0);
    if (left_ > 0) left_ -= gameObject()->world()->time().unscaledDeltaTime();
}

}  // namespace tf
