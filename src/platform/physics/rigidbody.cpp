/*
 * Joins the current physics when the rigidbody goes live and leaves its owner when it goes off or
 * is destroyed.
 */
#include "platform/physics/rigidbody.h"

#include "platform/physics/physics.h"

namespace tf {

Rigidbody2D::~Rigidbody2D() {
    if (slot_.owner) slot_.owner->Remove(*this);
}

void Rigidbody2D::OnLiveChanged(bool live) {
    if (live) {
        if (Physics* p = Physics::Current(); p && !slot_.owner) p->Add(*this);
    } else if (slot_.owner) {
        slot_.owner->Remove(*this);
    }
}

}  // namespace tf
