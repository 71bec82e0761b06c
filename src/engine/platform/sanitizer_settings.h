#pragma once

// What the leak checker of the sanitize preset must not blame on the game.

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

/// While one lives, the leak checker ignores what is allocated: for outside libraries that keep blocks until the
/// process ends. Does nothing in other builds.
struct ForeignAllocations {
#ifdef __SANITIZE_ADDRESS__
    ForeignAllocations() {
        __lsan_disable();
    }
    ~ForeignAllocations() {
        __lsan_enable();
    }
#else
    // Not defaulted, so that holding one is no unused variable.
    ForeignAllocations() {}
    ~ForeignAllocations() {}
#endif
    ForeignAllocations(const ForeignAllocations&) = delete;
    ForeignAllocations& operator=(const ForeignAllocations&) = delete;
};

/// Reports the blocks that nothing points to any more, as the leak checker does at exit, and says whether there were
/// any: for a process that ends by _exit, which skips that report. Always false in other builds.
bool ReportLeaks();
