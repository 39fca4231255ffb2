/*
 * Update subtracts the offset, so a posShadow of (0, 1, 0) puts the shadow one unit below its
 * parent.
 */
#include "presentation/shadow.h"

#include "platform/core/log.h"

namespace tf {

void Shadow::Start() {
    if (!parent || !shadow)
        log::Error("Shadow on " + gameObject()->name() + ": " + (parent ? "shadow" : "parent") +
                   " is not set");
}

void Shadow::Update() {
    if (parent && shadow) shadow->SetPosition(parent->position() - posShadow);
}

}  // namespace tf
