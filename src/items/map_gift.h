// The map gift: on certain maps an ordinary play hands out a free supply of one item kind, once
// per installation. "GiftItem<n>" (n = 1..8 for item1..item8) holds 0 while never given, 1 once
// given and not yet used (the button wears a badge), 2 once used.
#pragma once

#include <optional>

#include "progress/name_item.h"

namespace tf {

struct MapGift {
    NameItem kind;
    int number;
};

// The gift of map `map`, if it has one.
std::optional<MapGift> MapGiftOf(int map);

// The number of a kind's gift key, 1..8; 0 for the bar's handle and shop button, which have none.
int GiftKeyNumber(NameItem kind);
int GetGift(NameItem kind);
void SetGift(NameItem kind, int state);

// Gives `number` of `kind` unless its gift was ever given; true when it was given now.
bool GrantGift(NameItem kind, int number);

}  // namespace tf
