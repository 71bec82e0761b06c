#include "engine/platform/sanitizer_settings.h"

// What the leak checker of the sanitize preset must not blame on the game.

#ifdef __SANITIZE_ADDRESS__
extern "C" const char* __lsan_default_suppressions() {
    // Fontconfig keeps its configuration and font list for the life of the process.
    return "leak:libfontconfig.so\n";
}
#endif
