/*
 * Lays out the records screen, fills it from the stored progress and closes it again. Show
 * refreshes the board that is open or builds one in the current world. Build creates named labels
 * and Fill finds them by those names, so the names in both have to match. Awake records the board
 * in `showing` and puts up the service cover; Close and OnDestroy both take these back through
 * Uncover.
 */
#include "online/records_board.h"

#include <string>

#include "online/online_progress.h"
#include "online/online_ui.h"
#include "online/player_records.h"
#include "online/service_cover.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "progress/current_play.h"

namespace tf {

namespace {

constexpr Vec3 kBoardAt{1600, 0, -10};
constexpr const char* kCoverName = "records";
constexpr int kOrder = art::ui::kOrderPanel;
constexpr Color kVeil{0.03f, 0.05f, 0.09f, 0.85f};
// The x of each column, indexed by the column number 0 to 2 that Cell is given; the headers use
// the same values.
constexpr float kColumns[] = {-1.45f, 0.05f, 1.4f};
constexpr float kHeaderY = 0.85f;
constexpr float kFirstRowY = 0.35f;
// The three rows come out at y 0.35, -0.2 and -0.75. A date sits 0.2 below its figure, which
// leaves 0.35 down to the next row.
constexpr float kRowStep = 0.55f;
constexpr float kDateBelow = 0.2f;
constexpr int kFontCell = 20;
constexpr int kFontDate = 13;

std::string Since(const std::string& date) {
    return date.empty() ? "" : "since " + date;
}

// A cell of the board: its figure, and below it the date it was reached.
void Cell(World& w, GameObject* root, const std::string& name, int column, float y) {
    online_ui::Label(w, name, root, {kColumns[column], y, 0}, kFontCell);
    online_ui::Label(w, name + "Date", root, {kColumns[column], y - kDateBelow, 0}, kFontDate,
                     art::ui::kTextMuted);
}

// A label that is not found is skipped without an error, so a name that differs from the one used
// in Build leaves its cell unwritten.
void SetCell(GameObject& root, const std::string& name, const std::string& text, const std::string& date) {
    if (GameObject* figure = root.FindChild(name)) figure->GetComponent<TextRenderer>()->text = text;
    if (GameObject* since = root.FindChild(name + "Date"))
        since->GetComponent<TextRenderer>()->text = Since(date);
}

RecordsBoard* Build(World& w) {
    GameObject* root = online_ui::Screen(w, "RecordsBoard", kBoardAt, online_ui::kScreenDepth);
    // The root stays inactive until its children are in place and is switched on at the end, so
    // the screen does not start half built.
    root->SetActive(false);
    auto* board = root->AddComponent<RecordsBoard>();
    // The orders stack the screen from the back: the veil at kOrder, the panel at +1, the Close
    // button at +3 and the labels at +4.
    online_ui::Veil(w, "Veil", root, kVeil, kOrder);
    GameObject* panel = online_ui::Sprite(w, "Panel", root, "ui.panel", {0, 0.02f, 0}, kOrder + 1);
    panel->SetLocalScale({1.5f, 1.62f, 1});
    online_ui::Label(w, "Title", root, {0, 1.45f, 0}, 30, art::ui::kTextTitle)->text = "Your records";
    const char* headers[] = {"Difficulty", "Highest map", "Stars"};
    for (int c = 0; c < 3; ++c)
        online_ui::Label(w, std::string("Header") + std::to_string(c + 1), root, {kColumns[c], kHeaderY, 0},
                         art::ui::kFontHudSmall, art::ui::kTextMuted)
            ->text = headers[c];
    for (int d = 1; d <= 3; ++d) {
        const std::string n = std::to_string(d);
        const float y = kFirstRowY - kRowStep * static_cast<float>(d - 1);
        Cell(w, root, "Difficulty" + n, 0, y);
        Cell(w, root, "Map" + n, 1, y);
        Cell(w, root, "Stars" + n, 2, y);
    }
    online_ui::Button(w, "Close", root, "Close", {0, -1.45f, 0}, kOrder + 3)
        ->AddComponent<RecordsBoardClose>();
    root->SetActive(true);
    return board;
}

}  // namespace

void RecordsBoard::Show() {
    if (RecordsBoard* board = showing.Get()) {
        // An open board is filled again instead of building a second one over it.
        board->Fill();
        return;
    }
    World* w = CurrentWorldOrNull();
    if (!w) return;
    Build(*w)->Fill();
}

void RecordsBoard::Awake() {
    showing = this;
    ServiceCover::Cover(kCoverName);
    log::Info("leaderboard: the records board shows");
}

void RecordsBoard::Fill() {
    for (const RecordRow& r : PlayerRecords(GameProgress().records).Rows()) {
        const std::string n = std::to_string(r.difficulty);
        SetCell(*gameObject(), "Difficulty" + n, DifficultyTitle(r.difficulty), "");
        // A harder difficulty's figures are only its opening ones until it was played.
        const bool played = r.difficulty == 1 || !r.mapDate.empty();
        // Hard without a noted date shows "Not played yet" and "-"; with a date and highest map 4
        // it shows "Map 4" and the stars. Normal shows its figures even without a date.
        SetCell(*gameObject(), "Map" + n, played ? "Map " + std::to_string(r.highestMap) : "Not played yet",
                r.mapDate);
        SetCell(*gameObject(), "Stars" + n, played ? std::to_string(r.stars) : "-", r.starsDate);
    }
}

void RecordsBoard::Update() {
    const Input* input = Input::Current();
    if (input && input->GetBackDown()) Close();
}

// Also reached when the board is destroyed without Close, for instance along with its world. After
// Close it repeats the Uncover already done there.
void RecordsBoard::OnDestroy() {
    Uncover();
}

void RecordsBoard::Close() {
    GameObject* o = gameObject();
    // A second Close, such as a tap and the back button in the same frame, stops here once the
    // object is marked destroyed.
    if (!o || o->destroyed()) return;
    Uncover();  // at once: the game takes taps again from the next frame
    // The board hangs under its camera object: both go.
    o->world()->Destroy(o->parent() ? o->parent() : o);
}

void RecordsBoard::Uncover() {
    // Cleared only while it still points to this board, so the entry of a board opened since is
    // kept.
    if (showing == this) showing = nullptr;
    ServiceCover::Uncover(kCoverName);
}

// The board is looked for on the direct parent only, so the Close button has to stay an immediate
// child of the root.
void RecordsBoardClose::OnPointerDown() {
    if (GameObject* o = gameObject(); o && o->parent())
        if (auto* board = o->parent()->GetComponent<RecordsBoard>()) board->Close();
}

}  // namespace tf
