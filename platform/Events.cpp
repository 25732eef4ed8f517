#include "platform/Events.h"

namespace pf {

ListenerId nextListenerId() {
    // The game runs on one thread; ids only need to be distinct.
    static ListenerId last = 0;
    return ++last;
}

}  // namespace pf
