// The single-instance rule of the game's controllers: the first copy registers itself in its
// class's static `instan` handle; a later copy leaves the first in place. Because the handle
// reads empty once its object is destroyed, the next scene's copy takes over cleanly.
#pragma once

#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/world.h"

namespace tf {

// True when `self` is (now) the instance.
template <class T>
bool ClaimInstance(Handle<T>& instan, T* self) {
    if (!instan) instan = self;
    return instan.Get() == self;
}

// For services kept across scene loads: a later copy removes its own object.
template <class T>
bool ClaimInstanceOrLeave(Handle<T>& instan, T* self) {
    if (ClaimInstance(instan, self)) return true;
    if (GameObject* o = self->gameObject(); o && o->world()) o->world()->Destroy(o);
    return false;
}

}  // namespace tf
