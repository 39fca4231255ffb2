#include "platform/core/handle.h"

namespace tf {

namespace {
uint64_t g_nextSerial = 1;
thread_local CloneContext* g_activeClone = nullptr;
}  // namespace

Object::Object() : serial_(g_nextSerial++) {}
// A copy is a new object: it gets its own place in the creation order.
Object::Object(const Object&) : enable_shared_from_this(), serial_(g_nextSerial++) {}

CloneContext* CloneContext::Active() {
    return g_activeClone;
}
CloneContext::CloneContext() : previous_(g_activeClone) {
    g_activeClone = this;
}
CloneContext::~CloneContext() {
    g_activeClone = previous_;
}

}  // namespace tf
