// The data folder's lock in a page. Tabs of the same site share the saves, and the lock that keeps a
// second copy of the game from writing over the first's is held by the page (pre.js claims it from
// the browser before the game starts); the game's lock file asks it here, so a second tab is told the
// folder is taken, exactly as a second copy on a desktop is.

#include <cerrno>

#include <emscripten.h>
#include <sys/file.h>

namespace {
EM_JS(int, PageIsSecondCopy, (), { return Module.saves && Module.saves.secondCopy ? 1 : 0; });
}

extern "C" int flock(int fd, int operation) {
    if ((operation & (LOCK_EX | LOCK_SH)) && PageIsSecondCopy()) {
        errno = EWOULDBLOCK;
        return -1;
    }
    return 0;
}
