/*
 * Shows or hides each child of the list by its y alone, both edges included, and changes nothing
 * while the list or an edge is missing.
 */
#include "presentation/scroll_window.h"

namespace tf {

void ScrollWindow::Update() {
    const GameObject* list = content.Get();
    if (!list || !low || !high) return;
    const float bottom = low->position().y, top = high->position().y;
    for (const auto& row : list->children()) {
        const float y = row->position().y;
        const bool inside = y >= bottom && y <= top;
        if (row->activeSelf() != inside) row->SetActive(inside);
    }
}

}  // namespace tf
