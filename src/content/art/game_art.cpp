/*
 * Keeps one table that pairs each picture name with the function that builds it, and feeds two
 * readers from it: RegisterGameArt hands the pairs to the shared library, GameArtNames copies out
 * the names. Because both read the same table, the list of names cannot drift from what is
 * registered. Registering stores builders only; no picture is made here.
 */
#include "content/art/game_art.h"

#include <functional>
#include <utility>

#include "content/art/art_style.h"
#include "content/art/base_art.h"
#include "content/art/effect_art.h"
#include "content/art/enemy_art.h"
#include "content/art/ui_art.h"
#include "platform/render/picture_library.h"

namespace tf {

namespace {

using Entry = std::pair<std::string, PictureLibrary::Builder>;

const std::vector<Entry>& Entries() {
    static const std::vector<Entry> entries = [] {
        std::vector<Entry> e;
        // Each builder captures its own copy of `kind`, since it runs after the loop has ended; a
        // reference would dangle by then.
        for (int kind = 1; kind <= art::kEnemyKinds; ++kind)
            e.emplace_back("enemy." + std::to_string(kind), [kind] { return art::EnemyPicture(kind); });
        e.emplace_back("enemy.shadow", art::EnemyShadowPicture);
        e.emplace_back("enemy.healthbar.back", art::HealthBarBackPicture);
        e.emplace_back("enemy.healthbar.fill", art::HealthBarFillPicture);
        e.emplace_back("fx.spark", art::SparkPicture);
        e.emplace_back("fx.smoke", art::SmokePicture);
        e.emplace_back("fx.debris", art::DebrisPicture);
        e.emplace_back("fx.ring.white", [] { return art::RangeRingPicture(art::palette::kWhite); });
        e.emplace_back("fx.ring.red", [] { return art::RangeRingPicture(art::palette::kRed); });
        e.emplace_back("ui.heart", art::HeartPicture);
        e.emplace_back("ui.coin", art::CoinPicture);
        e.emplace_back("ui.gcoin", art::GcoinPicture);
        e.emplace_back("ui.star", [] { return art::StarPicture(true); });
        e.emplace_back("ui.star.empty", [] { return art::StarPicture(false); });
        e.emplace_back("ui.panel", art::PanelPicture);
        // The lambda is needed although nothing is passed: a default argument is lost when a
        // function is stored as a callable.
        e.emplace_back("ui.button", [] { return art::ButtonPicture(); });
        e.emplace_back("ui.button.off", [] { return art::ButtonPicture(art::palette::kGunmetal); });
        e.emplace_back("ui.alarm", art::AlarmPicture);
        e.emplace_back("ui.boat.icon", art::BoatIconPicture);
        e.emplace_back("map.fort", art::FortPicture);
        e.emplace_back("map.harbour", art::HarbourPicture);
        return e;
    }();
    return entries;
}

}  // namespace

void RegisterGameArt() {
    PictureLibrary& library = PictureLibrary::Shared();
    // The table is static and const, so name and builder are passed on as copies and a later call
    // finds them intact.
    for (const auto& [name, builder] : Entries())
        if (!library.Has(name)) library.Register(name, builder);
}

const std::vector<std::string>& GameArtNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const auto& entry : Entries()) n.push_back(entry.first);
        return n;
    }();
    return names;
}

}  // namespace tf
