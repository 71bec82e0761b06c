/*
 * Carries callbacks from other threads to the main loop through one mutex-guarded queue, which a
 * router empties each frame.
 */
#include "core/framework/thread_router.h"

#include <mutex>

namespace {

struct Queue {
    std::mutex lock;
    std::vector<Action> _mainThreadReadyCallbacks;
};

}  // namespace

REGISTER_TYPE(ThreadRouter);

void ThreadRouter::RouteCallbackToMainThread(Action callback) {
    Queue& queue = Service<Queue>();
    const std::scoped_lock guard(queue.lock);
    queue._mainThreadReadyCallbacks.push_back(std::move(callback));
}

void ThreadRouter::OnCreated() {
    World::KeepAcrossScenes(Object());
    // Only the main thread may make a service.
    Service<Queue>();
}

void ThreadRouter::OnFrame() {
    Queue& queue = Service<Queue>();
    std::vector<Action> ready;
    {
        // The swap keeps the lock short and frees it before any callback runs, so a callback may
        // route another without deadlock.
        const std::scoped_lock guard(queue.lock);
        ready.swap(queue._mainThreadReadyCallbacks);
    }
    for (const Action& callback : ready) Guarded(this, callback);
}
