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
