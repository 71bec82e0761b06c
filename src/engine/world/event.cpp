/*
 * Keeps the ordered listener list behind Event without knowing the argument types. Append stores
 * each function as a shared void pointer, and Dispatch hands it to a callback that casts it back.
 */
#include "engine/world/event.h"

ListenerId EventBase::Append(const Owner& owner, MethodKey method, std::shared_ptr<void> function) {
    // Pruning only when the list would grow keeps adding cheap.
    if (m_Listeners.size() == m_Listeners.capacity()) {
        std::erase_if(m_Listeners, [](const Listener& listener) { return listener.owner.IsGone(); });
    }
    // The first id is 1, since 0 is ListenerId::None, which Add returns for an empty function.
    m_Listeners.push_back({static_cast<ListenerId>(++m_LastId), owner, method, std::move(function)});
    return m_Listeners.back().id;
}

void EventBase::Remove(ListenerId id) {
    std::erase_if(m_Listeners, [id](const Listener& listener) { return listener.id == id; });
}

void EventBase::RemoveAll(const Owner& owner) {
    std::erase_if(m_Listeners, [&](const Listener& listener) { return listener.owner == owner; });
}

void EventBase::RemoveLast(const Owner& owner, MethodKey method) {
    const auto found = std::find_if(m_Listeners.rbegin(), m_Listeners.rend(), [&](const Listener& listener) {
        return listener.method == method && listener.owner == owner;
    });
    // The base of a reverse iterator lies one element after its target, so next() is needed to
    // erase the match itself.
    if (found != m_Listeners.rend()) m_Listeners.erase(std::next(found).base());
}

bool EventBase::HasListeners() const {
    return std::ranges::any_of(m_Listeners, [](const Listener& listener) { return !listener.owner.IsGone(); });
}

void EventBase::Dispatch(void (*call)(void*, void*), void* arguments) const {
    if (m_Listeners.empty()) return;
    // The copy shares ownership of the functions, so a listener that removes itself does not
    // destroy the function it is running in.
    for (const Listener& listener : std::vector(m_Listeners)) {
        if (listener.owner.IsGone()) continue;
        Guarded(listener.owner.AsEntity(), [&] { call(listener.function.get(), arguments); });
    }
}
