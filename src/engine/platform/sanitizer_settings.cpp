#include "engine/platform/sanitizer_settings.h"

// What the leak checker of the sanitize preset must not blame on the game, and what it must not trip over.

#ifdef __SANITIZE_ADDRESS__
extern "C" const char* __asan_default_options() {
    // To learn where a thread's block of a library's thread-local variables lies, the checker's runtime reads a
    // header that old C libraries put 16 bytes before such a block. Ours takes these blocks from malloc, so whenever
    // one starts 16 bytes into a page (the software GL driver's compiler has one, and where it lands moves with every
    // allocation before it, even with the length of a path on the command line) the runtime takes its own chunk
    // header for that range and faults at exit, scanning from a small number such as 0x3990. Any other guess here
    // gives it an empty range, so it loses nothing by not guessing: stacks, globals and each thread's static
    // thread-local storage are still scanned, and the game's own leaks are still reported.
    return "intercept_tls_get_addr=0";
}

extern "C" const char* __lsan_default_suppressions() {
    // Fontconfig keeps its configuration and font list for the life of the process.
    return "leak:libfontconfig.so\n";
}
#endif

bool ReportLeaks() {
#ifdef __SANITIZE_ADDRESS__
    return __lsan_do_recoverable_leak_check() != 0;
#else
    return false;
#endif
}
