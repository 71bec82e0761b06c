/*
 * Runs the registered release functions last in, first out; one registered during the run is
 * called as well.
 */
#include "engine/world/service.h"

#include <vector>

namespace {
std::vector<void (*)()> g_Releases;
}

void detail::AtApplicationEnd(void (*release)()) {
    g_Releases.push_back(release);
}

void detail::ReleaseServices() {
    while (!g_Releases.empty()) {
        const auto release = g_Releases.back();
        g_Releases.pop_back();
        release();
    }
}
