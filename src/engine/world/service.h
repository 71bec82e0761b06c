#pragma once

namespace detail {
template <class T>
inline T* g_Service = nullptr;
void AtApplicationEnd(void (*release)());
void ReleaseServices();
}  // namespace detail

/// The application's one T: made on first use, destroyed with the application (after all scene objects, latest first).
/// State that would otherwise be static lives here, so that the next application in the process starts clean.
template <class T>
T& Service() {
    if (!detail::g_Service<T>) [[unlikely]] {
        detail::g_Service<T> = new T();
        detail::AtApplicationEnd([] {
            delete detail::g_Service<T>;
            detail::g_Service<T> = nullptr;
        });
    }
    return *detail::g_Service<T>;
}
