/*
 * Keeps started coroutines in one list, in launch order, and resumes them as their waits fall due.
 * Launch files a task and Step runs it at once until a co_await suspends it; the Wait then moves
 * itself into the task through Suspend, and Resume tests it in later phases. While a coroutine
 * runs, Step keeps it as the scheduler's current task, on which co_await, Suspend and the
 * exception handler rely. Stopping only marks a task or outdates its epoch; Sweep frees the frame
 * later.
 */
#include "engine/world/routine.h"

#include "engine/world/component.h"
#include "engine/world/log.h"
#include "engine/world/service.h"
#include "engine/world/time.h"

struct RoutineTask {
    Routine routine;
    Ref<Component> host;
    RefBase subject;
    uint32_t epoch = 0;
    Wait wait;
    int64_t waitingSince = 0;
    RoutineHandle child;
    std::vector<std::weak_ptr<RoutineTask>> waiters;
    bool ended = false;
    bool stepping = false;
};

namespace {
struct Scheduler {
    std::vector<std::shared_ptr<RoutineTask>> tasks;
    std::shared_ptr<RoutineTask> current;
};
}  // namespace

// Runs inside Step, so the current task is the one that threw. The coroutine then reaches its
// final suspend and counts as finished, so its waiters go on.
void Routine::promise_type::unhandled_exception() {
    ReportException(Service<Scheduler>().current->host.Get());
}

bool RoutineHandle::IsRunning() const {
    const auto task = m_Task.lock();
    return task && Routines::IsAlive(*task);
}

void RoutineHandle::Stop() const {
    if (const auto task = m_Task.lock()) {
        task->ended = true;
        task->child.Stop();
    }
}

bool Wait::await_ready() const {
    if (m_Kind == Kind::Condition) return m_Condition();
    // A finished routine needs no wait, but a caller that has been stopped must still suspend
    // here, or it would run on past its Stop.
    return m_Kind == Kind::OtherRoutine && !m_Other.IsRunning() && Routines::IsAlive(*Service<Scheduler>().current);
}

void Wait::await_suspend(std::coroutine_handle<>) {
    Routines::Suspend(std::move(*this));
}

Wait WaitFrame() {
    return Wait();
}
Wait WaitSeconds(float seconds) {
    return Wait(Wait::Kind::Seconds, Time::Now() + seconds);
}
Wait WaitRealSeconds(float seconds) {
    return Wait(Wait::Kind::RealSeconds, Time::RealNow() + seconds);
}
Wait WaitEndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}
Wait WaitPhysicsStep() {
    return Wait(Wait::Kind::PhysicsStep);
}
Wait WaitUntil(std::function<bool()> condition) {
    return Wait(std::move(condition));
}
Wait WaitWhile(std::function<bool()> condition) {
    return WaitUntil(std::not_fn(std::move(condition)));
}
Wait operator co_await(RoutineHandle other) {
    return Wait(std::move(other));
}

Wait operator co_await(Routine child) {
    RoutineTask& parent = *Service<Scheduler>().current;
    // A stopped parent starts no child: it suspends on a plain frame wait from which Step never
    // resumes it.
    if (!Routines::IsAlive(parent)) return WaitFrame();
    return Wait(Routines::Launch(*parent.host, std::move(child), &parent));
}

RoutineHandle Routines::Start(Component& host, Routine routine) {
    return Launch(host, std::move(routine), nullptr);
}

RoutineHandle Routines::Launch(Component& host, Routine routine, RoutineTask* parent) {
    if (!routine.m_Frame || !host.IsActive()) return {};
    const auto task = std::make_shared<RoutineTask>();
    task->subject = routine.m_Frame.promise().subject;
    task->routine = std::move(routine);
    task->host = &host;
    task->epoch = host.m_RoutineEpoch;
    RoutineHandle handle;
    handle.m_Task = task;
    // Linked and listed before the first step, so that a Stop on the parent during that step
    // reaches the child, and routines the child starts come after it in the list.
    if (parent) parent->child = handle;
    Service<Scheduler>().tasks.push_back(task);
    Step(task);
    return handle;
}

void Routines::StopAll(Component& host) {
    // Ends the host's routines without walking the list: tasks launched at epoch 4 no longer match
    // once it is 5, while one launched afterwards stores 5 and lives.
    ++host.m_RoutineEpoch;
}

bool Routines::IsAlive(const RoutineTask& task) {
    if (task.ended || (task.subject.WasSet() && !task.subject)) return false;
    const Component* host = task.host.Get();
    return host && host->m_RoutineEpoch == task.epoch;
}

void Routines::Suspend(Wait&& wait) {
    const std::shared_ptr<RoutineTask>& task = Service<Scheduler>().current;
    if (const auto other = wait.m_Other.m_Task.lock()) other->waiters.push_back(task);
    task->wait = std::move(wait);
    task->waitingSince = Time::FrameCount();
}

bool Routines::IsDue(RoutineTask& task, Phase phase) {
    const Wait& wait = task.wait;
    if (phase == Phase::EndOfFrame) return wait.m_Kind == Wait::Kind::EndOfFrame;
    if (phase == Phase::PhysicsStep) return wait.m_Kind == Wait::Kind::PhysicsStep;

    // A timed wait begun in frame 10 is not due before frame 11, even for 0 seconds.
    const bool isLaterFrame = Time::FrameCount() > task.waitingSince;
    switch (wait.m_Kind) {
        case Wait::Kind::Frame: return isLaterFrame;
        case Wait::Kind::Seconds: return isLaterFrame && Time::Now() >= wait.m_Until;
        case Wait::Kind::RealSeconds: return isLaterFrame && Time::RealNow() >= wait.m_Until;
        // Step wakes waiters only when a routine finishes; one stopped while suspended is noticed
        // here, in the next Frame phase.
        case Wait::Kind::OtherRoutine: return !wait.m_Other.IsRunning();
        case Wait::Kind::Condition: try { return wait.m_Condition();
            } catch (...) {
                ReportException(task.host.Get());
                task.ended = true;
                return false;
            }
        default: return false;
    }
}

void Routines::Step(const std::shared_ptr<RoutineTask>& task) {
    // Resuming a coroutine that is not suspended is undefined, so a nested call for a routine
    // still on the stack does nothing.
    if (task->stepping || !IsAlive(*task)) return;
    Scheduler& scheduler = Service<Scheduler>();
    std::shared_ptr<RoutineTask> outer = std::exchange(scheduler.current, task);
    task->stepping = true;
    task->routine.m_Frame.resume();
    task->stepping = false;
    scheduler.current = std::move(outer);
    if (!task->routine.m_Frame.done()) return;

    // Whoever waits for this routine goes on at once, so that nesting costs no frame.
    task->ended = true;
    for (const auto& weak : std::exchange(task->waiters, {})) {
        const auto waiter = weak.lock();
        if (waiter && waiter->wait.m_Other.m_Task.lock() == task) Step(waiter);
    }
}

void Routines::Resume(Phase phase) {
    std::vector<std::shared_ptr<RoutineTask>>& tasks = Service<Scheduler>().tasks;
    // Routines started in this pass land beyond count and are left for a later one. They can also
    // reallocate the list, hence the index and the copied pointer.
    for (size_t i = 0, count = tasks.size(); i < count; ++i) {
        if (IsAlive(*tasks[i]) && IsDue(*tasks[i], phase)) Step(std::shared_ptr(tasks[i]));
    }
    if (phase == Phase::EndOfFrame) Sweep();
}

void Routines::Sweep() {
    // A routine's locals may run code as they go, so the list is whole again before that.
    std::vector<std::shared_ptr<RoutineTask>> ended;
    std::erase_if(Service<Scheduler>().tasks, [&](const std::shared_ptr<RoutineTask>& task) {
        if (IsAlive(*task)) return false;
        // A parent that ended because its own component was destroyed has not told its child yet.
        task->child.Stop();
        ended.push_back(task);
        return true;
    });
}
