/*
 * Gives a game object a text component in the shared style; the caller gets it back by reference
 * and can set the remaining fields, such as the words.
 */
#include "content/art/lettering.h"

#include "content/art/ui_style.h"

namespace tf::art::ui {

TextRenderer& AddLettering(GameObject& o, int fontSize, Color colour, int order) {
    auto* t = o.AddComponent<TextRenderer>();
    t->fontSize = fontSize;
    t->bold = true;
    t->color = colour;
    t->outlineColor = kTextOutline;
    t->outlineWidth = kTextOutlineWidth;
    t->shadowColor = kTextShadow;
    t->shadowOffset = kTextShadowOffset;
    t->sortingOrder = order;
    return *t;
}

}  // namespace tf::art::ui
