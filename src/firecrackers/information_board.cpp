/*
 * Fills the information panel with the figures of one enemy or firecracker kind and slides it in
 * and out of view. Both page methods first run the closeItemBar hook if it is set, then highlight
 * the chosen row's name, write the labels and report the page. OnOffBoardInfor starts the slide
 * and pauses a running game; on closing, the pause is lifted only once the panel has arrived.
 * Scene objects are reached through handles, and a label that is gone is skipped.
 */
#include "firecrackers/information_board.h"

#include <algorithm>
#include <string>

#include "firecrackers/menu_number_text.h"
#include "firecrackers/set_information.h"
#include "level/button_game.h"
#include "level/economy_events.h"
#include "level/game_data.h"
#include "platform/core/log.h"
#include "platform/core/single_instance.h"
#include "platform/core/world.h"
#include "presentation/shown.h"
#include "sound/sound_manager.h"

namespace tf {

namespace {

constexpr int kKinds = 6;

void SetText(const Handle<TextRenderer>& label, const std::string& text) {
    if (TextRenderer* t = label.Get()) t->text = text;
}

void SetColour(const Handle<TextRenderer>& label, Color colour) {
    if (TextRenderer* t = label.Get()) t->color = colour;
}

// A figure in hundredths, scaled and rounded to whole hundredths as the firecracker itself
// rounds its figures, then written as the action menu writes numbers.
std::string Hundredths(float scaledHundredths) {
    // Rounds before dividing, with halves going to the even neighbour: 123.4 becomes 123 and is
    // shown as 1.23, while 112.5 becomes 112 and is shown as 1.12.
    return MenuNumberText(RoundHalfEven(static_cast<double>(scaledHundredths)) / 100.0);
}

// Kind numbers start at 1, so kind 1 reads list[0]. Zero, a negative number or one past the end
// gives nullptr, which callers must test.
template <class T>
const T* Entry(const std::vector<T>& list, int kindNumber) {
    const auto i = static_cast<size_t>(kindNumber - 1);
    return kindNumber >= 1 && i < list.size() ? &list[i] : nullptr;
}

// One call both pauses and resumes, so callers look at timeScale first to be sure it goes the way
// they want.
void PauseToggle() {
    if (ButtonGame* game = ButtonGame::instance.Get()) game->PauseGame(BoardInformation::typePause);
}

}  // namespace

// The marker becomes a child of the row and moves with it from then on. If either is null, it
// stays where it was.
void PutMarkerOn(GameObject* marker, GameObject* row) {
    if (!marker || !row) return;
    marker->SetPosition(row->position());
    marker->SetParent(row);
}

void BoardInformation::Awake() {
    ClaimInstance(instance, this);
}

void BoardInformation::OnDestroy() {
    // Only the current instance clears the shared choice; a duplicate board being destroyed must
    // not wipe the one in use.
    if (instance.Get() == this) GameData::tex_ObjChosenInformation = nullptr;
}

// Still true while the panel slides out, since it is hidden only on arrival. An inactive parent
// makes it false.
bool BoardInformation::IsShown() {
    const BoardInformation* b = instance.Get();
    const GameObject* panel = b ? b->board.tra_ObjInfor.Get() : nullptr;
    return panel && panel->activeInHierarchy();
}

void BoardInformation::PlayClick() const {
    if (SoundManager* sound = SoundManager::instance.Get(); sound && clip_ClickDown)
        sound->PlaySingle(clip_ClickDown);
}

// All names are reset first, so at most one stays highlighted. An index without an entry leaves
// none highlighted and keeps the previously stored choice.
void BoardInformation::Highlight(const std::vector<Handle<TextRenderer>>& names, int index) const {
    for (const auto& name : names) SetColour(name, tex_EFC.colorNotChoose);
    const Handle<TextRenderer>* chosen = Entry(names, index);
    if (!chosen) return;
    GameData::tex_ObjChosenInformation = *chosen;
    SetColour(*chosen, tex_EFC.colorWhite);
}

void BoardInformation::ShowInforTextEnemy(const InformationEnemy& infor) {
    if (closeItemBar) closeItemBar();
    Highlight(tex_EFC.lis_TexNameEnemy, infor.index);
    const auto* picture = Entry(sp_Enemy.lis_SpriteEnemy, infor.index);
    if (SpriteRenderer* shown = sp_Enemy.sr_InfoEnemy.Get()) {
        // Cleared when there is no picture, so that the previous enemy's does not stay beside the
        // new text.
        shown->picture = picture ? *picture : nullptr;
        const Vec2 box = sp_Enemy.pictureBox;
        if (shown->picture && box.x > 0 && box.y > 0) {
            const Vec2 size = shown->picture->worldSize();
            // The smaller ratio fits the whole picture into the box without distortion: a 4 x 4
            // picture in a 2 x 1 box gets min(0.5, 0.25) = 0.25 and becomes 1 x 1.
            const float k = std::min(box.x / size.x, box.y / size.y);
            shown->gameObject()->SetLocalScale({k, k, 1});
        }
    }
    if (!picture)
        log::Warning("Information board: no figures are stored for enemy '" + infor.name + "' (kind " +
                     std::to_string(infor.index) + ")");
    SetText(texInforEnemy.tex1, infor.name);
    SetText(texInforEnemy.tex2, "Health: " + MenuNumberText(infor.heart));
    SetText(texInforEnemy.tex3, "Speed Move: " + MenuNumberText(infor.speedMove));
    SetText(texInforEnemy.tex4, "Burned blood loss: " + MenuNumberText(infor.timeBurn) + "/s");
    ReportPage("enemy");
}

void BoardInformation::ShowInforTextFireCracker(int indexFC) {
    if (closeItemBar) closeItemBar();
    Highlight(tex_EFC.lis_TexNameFC, indexFC);
    const InformationFirecracker r = SetInformation::getInformationFC(indexFC);
    SetText(lis_TexInforFirecracker[0].tex1, r.name);
    // The level multiplier scales range and damage, the bonus damage alone, and the speed column
    // is shown unscaled. A stored range of 150 with a multiplier of 1.1 reads 1.65.
    const float m = GameData::GetLevelMultiplierFC(indexFC);
    const float bonus = GameData::GetMultiplierDamage(indexFC);
    // One row per firecracker level; the range, damage and speed lists need at least as many
    // entries as there are rows.
    for (size_t i = 0; i < lis_TexInforFirecracker.size(); ++i) {
        const InformationLine& row = lis_TexInforFirecracker[i];
        SetText(row.tex2, Hundredths(m * static_cast<float>(r.lis_Ranger[i])));
        SetText(row.tex3, Hundredths(m * static_cast<float>(r.lis_Damage[i]) * bonus));
        // In hundredths of a second: 90 is 0.9, not a whole-number 0.
        SetText(row.tex4, MenuNumberText(r.lis_SpeedGun[i] / 100.0));
    }
    SetSpriteRendererUplevel(indexFC);
    ReportPage("firecracker");
}

void BoardInformation::SetSpriteRendererUplevel(int index) {
    const int level = GameData::GetLevelIndex(index);
    // A level without a badge picture leaves the old badge; a negative one turns into a huge index
    // and fails the same test.
    if (SpriteRenderer* badge = sr_InforUpdate.Get();
        badge && static_cast<size_t>(level) < lis_SprLevelFC.size())
        badge->picture = lis_SprLevelFC[static_cast<size_t>(level)];
    if (GameObject* rows = tra_ParentBtnInfoFC.Get())
        PutMarkerOn(objChooseEnemy.Get(), rows->GetChild(index - 1));
    SetText(textGcoin, level >= GameData::kMaxLevelFC ? "MAX" : std::to_string(GetPriceFC(index)));
}

int BoardInformation::GetPriceFC(int indexFC) {
    return indexFC >= 1 && indexFC <= kKinds ? SetInformation::GetPriceUpLevelFC(indexFC)
                                             : SetInformation::kPriceUnknownKind;
}

void BoardInformation::OnOffBoardInfor(bool isOn) {
    // Ends a slide still under way, or two coroutines would pull the panel in opposite directions.
    // The new slide starts from wherever the panel is.
    StopCoroutine(slide_);
    if (isOn) {
        // Toggling a game that is already paused would resume it.
        if (gameObject()->world()->time().timeScale() != 0) PauseToggle();
        slide_ = StartCoroutine(MoveToPos(board.pos_On, false));
    } else {
        slide_ = StartCoroutine(MoveToPos(board.pos_Off, true));
    }
}

// Per frame, so it also slides while the game is paused.
Task BoardInformation::MoveToPos(Handle<GameObject> target, bool hideOnArrival) {
    Handle<GameObject> panel = board.tra_ObjInfor;
    // Taken before the panel is hidden, so that closing a board that was not open reports nothing.
    const bool wasShown = panel && panel->activeSelf();
    // Both handles are tested on each pass, as either object may go away between frames.
    while (panel && target && Distance2D(panel->position(), target->position()) > kArrival) {
        const Vec3 at = panel->position();
        // Covers a fixed share of the remaining way each frame: with speedMove 0.2, a distance of
        // 10 shrinks to 8, then 6.4. The steps keep getting smaller, which is why the loop ends at
        // kArrival and not at zero.
        panel->SetPosition(at + (target->position() - at) * board.speedMove);
        co_await NextFrame();
    }
    co_await NextFrame();
    if (!hideOnArrival) co_return;
    // Resumes only after the slide out is over, and only if the game is still paused.
    if (gameObject()->world()->time().timeScale() == 0) PauseToggle();
    SetShown(panel, false);
    if (wasShown) ReportPage("closed");
}

// Once for each page that comes into view: filling the page in view again (another row, the
// figures after an upgrade) shows no new page.
void BoardInformation::ReportPage(const std::string& page) {
    if (page == reportedPage_) return;
    // "closed" is stored here as well, so opening the same page after closing counts as a new
    // view.
    reportedPage_ = page;
    economy_events::Board(page);
}

}  // namespace tf
