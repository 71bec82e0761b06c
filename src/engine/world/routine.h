#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/world/ref.h"

class Component;
struct RoutineTask;

/// A started routine. Empty, finished and stopped handles are all harmless; `co_await` one to wait for its end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    /// A routine that stops itself still runs on to its next wait.
    void Stop() const;

private:
    friend class Routines;
    std::weak_ptr<RoutineTask> m_Task;
};

/// The return type of a coroutine: a member function that takes its arguments by value.
/// It does nothing until it is given to StartRoutine, or awaited by another routine (which costs no frame).
/// Besides ending with its host, a component's member function ends with that component.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RefBase subject;

        promise_type() = default;
        template <class Self, class... Args>
        promise_type([[maybe_unused]] Self& self, Args&...) {
            if constexpr (std::is_convertible_v<std::remove_reference_t<Self>*, const Entity*>) subject = self.Handle();
        }
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(m_Frame, other.m_Frame);
        return *this;
    }
    ~Routine() {
        if (m_Frame) m_Frame.destroy();
    }

private:
    friend class Routines;
    explicit Routine(std::coroutine_handle<promise_type> frame) : m_Frame(frame) {}
    std::coroutine_handle<promise_type> m_Frame;
};

/// Something a routine can `co_await`.
class [[nodiscard]] Wait {
public:
    enum class Kind { Frame, Seconds, RealSeconds, EndOfFrame, PhysicsStep, Condition, OtherRoutine };

    explicit Wait(Kind kind = Kind::Frame, double until = 0) : m_Kind(kind), m_Until(until) {}
    explicit Wait(std::function<bool()> condition) : m_Kind(Kind::Condition), m_Condition(std::move(condition)) {}
    explicit Wait(RoutineHandle other) : m_Kind(Kind::OtherRoutine), m_Other(std::move(other)) {}

    bool await_ready() const;
    void await_suspend(std::coroutine_handle<>);
    void await_resume() const {}

private:
    friend class Routines;
    Kind m_Kind;
    double m_Until = 0;
    std::function<bool()> m_Condition;
    RoutineHandle m_Other;
};

Wait WaitFrame();
/// At least one frame, even for 0 seconds.
Wait WaitSeconds(float seconds);
Wait WaitRealSeconds(float seconds);
Wait WaitEndOfFrame();
Wait WaitPhysicsStep();
/// Costs no frame when it already holds. Capture with [&] or [this]: the routine's locals live as long as it waits.
Wait WaitUntil(std::function<bool()> condition);
Wait WaitWhile(std::function<bool()> condition);

Wait operator co_await(RoutineHandle other);
/// Runs the child on the same host; stopping the parent stops it too.
Wait operator co_await(Routine child);

/// The scheduler. Routines resume in the order they were started, after every OnFrame and before OnLateFrame.
class Routines {
public:
    enum class Phase { Frame, PhysicsStep, EndOfFrame };

    /// Runs the routine up to its first real wait. On an inactive host it does not run at all.
    static RoutineHandle Start(Component& host, Routine routine);
    static void StopAll(Component& host);
    static void Resume(Phase phase);
    /// Frees the routines that have ended.
    static void Sweep();

private:
    friend class Wait;
    friend class RoutineHandle;
    friend Wait operator co_await(Routine child);
    static RoutineHandle Launch(Component& host, Routine routine, RoutineTask* parent);
    static void Suspend(Wait&& wait);
    static bool IsAlive(const RoutineTask& task);
    static bool IsDue(RoutineTask& task, Phase phase);
    static void Step(const std::shared_ptr<RoutineTask>& task);
};
