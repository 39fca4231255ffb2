// Fuzz target of the content loader (libFuzzer; built and run by tools/fuzz.sh). The first byte
// of an input picks a reader, the rest is the text of the file it reads: a map file (read and
// then checked by the map rules), the enemies, the firecracker tables, the sound recipes or the
// mission table. A reader may refuse the text with problems; it must never crash, hang or leak.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

#include "content/maps/map_file.h"
#include "content/maps/map_rules.h"
#include "enemies/enemies_data.h"
#include "firecrackers/firecracker_tables_loader.h"
#include "platform/audio/clip_library.h"
#include "platform/core/log.h"
#include "play/mission_table.h"

namespace {

// The readers that take a path read this file, rewritten for every input.
const std::string& ScratchFile() {
    static const std::string path = "/tmp/tf-fuzz-" + std::to_string(getpid()) + ".json";
    return path;
}

void ReadMap(const std::string& path) {
    tf::MapFile map = tf::ReadMapFile(path);
    // As many kinds as the shipped enemies offer, so the rules see real wave tables.
    if (map.data) tf::MapRuleProblems(*map.data, tf::EnemyKinds{18, 2});
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tf::log::SetQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::ofstream(ScratchFile(), std::ios::binary | std::ios::trunc) << text;
    switch (data[0] % 5) {
        case 0:
            ReadMap(ScratchFile());
            break;
        case 1:
            tf::ReadEnemiesFile(ScratchFile());
            break;
        case 2:
            tf::LoadFirecrackerTables(ScratchFile());
            break;
        case 3:
            tf::ClipLibrary().LoadRecipesFromText(text, "fuzz input");
            break;
        default:
            tf::LoadMissionTable(ScratchFile());
            break;
    }
    return 0;
}
