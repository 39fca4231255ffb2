/*
 * Keeps the best figures and their dates in the settings store and makes the board's rows. Note
 * writes a figure and its date when the figure has risen; Rows takes the figures from the sources
 * and only the dates from the store.
 */
#include "online/player_records.h"

#include "platform/settings/settings_store.h"

namespace tf {

namespace {

// The board's own keys: the figure last noted and the date it was reached.
std::string Key(const char* what, int difficulty) {
    // "Map" with difficulty 2 gives "RecordMap_2", and its date is kept under "RecordMapDate_2".
    return std::string("Record") + what + "_" + std::to_string(difficulty);
}

void NoteOne(SettingsStore& store, const char* what, int difficulty, int figure, const std::string& today) {
    // An absent key reads as 0, so a figure of 0 is not noted. An equal figure keeps its earlier
    // date: with 7 stored, 7 changes nothing, while 8 stores 8 and today.
    if (figure <= store.GetInt(Key(what, difficulty), 0)) return;
    store.SetInt(Key(what, difficulty), figure);
    store.SetString(Key((std::string(what) + "Date").c_str(), difficulty), today);
}

}  // namespace

void PlayerRecords::Note(int difficulty, const std::string& today) const {
    SettingsStore* store = SettingsStore::Current();
    if (!store) return;
    NoteOne(*store, "Map", difficulty, Figure(sources_.highestMap, difficulty), today);
    NoteOne(*store, "Stars", difficulty, Figure(sources_.stars, difficulty), today);
}

std::vector<RecordRow> PlayerRecords::Rows() const {
    const SettingsStore* store = SettingsStore::Current();
    std::vector<RecordRow> rows;
    for (int d = 1; d <= 3; ++d) {
        RecordRow row;
        row.difficulty = d;
        row.highestMap = Figure(sources_.highestMap, d);
        row.stars = Figure(sources_.stars, d);
        // Without a store the rows still carry their figures, with empty dates.
        if (store) {
            row.mapDate = store->GetString(Key("MapDate", d));
            row.starsDate = store->GetString(Key("StarsDate", d));
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace tf
