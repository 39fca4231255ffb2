/*
 * Holds the one OnlineProgress of the process, made with empty functions on the first call and
 * shared by reference with its callers.
 */
#include "online/online_progress.h"

namespace tf {

OnlineProgress& GameProgress() {
    static OnlineProgress progress;
    return progress;
}

}  // namespace tf
