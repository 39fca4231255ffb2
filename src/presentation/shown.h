// Showing and hiding scene objects that may already be gone, and the object behind a component
// handle: small, but needed by every part that drives a scene's pictures.
#pragma once

#include "platform/core/game_object.h"
#include "platform/core/handle.h"

namespace tf {

inline void SetShown(GameObject* obj, bool shown) {
    if (obj) obj->SetActive(shown);
}

inline void SetShown(const Handle<GameObject>& obj, bool shown) {
    SetShown(obj.Get(), shown);
}

// The object a component handle points into, or null once the component is gone.
template <class T>
GameObject* ObjectOf(const Handle<T>& h) {
    T* c = h.Get();
    return c ? c->gameObject() : nullptr;
}

}  // namespace tf
