#pragma once

#include <functional>
#include <memory>

#include "core/framework/singleton.h"

class Animator;
class Sprite;

/// Runs an action later, for code that is not a component. The routines outlive scenes, so an action should capture a
/// `Ref` and test it. An action that need not wait runs before the call returns; an empty one starts nothing.
class CoroutinesHolder final : public MonoSingleton<CoroutinesHolder> {
public:
    RoutineHandle AfterFrames(int frames, Action action);
    RoutineHandle AfterSeconds(float seconds, Action action);
    RoutineHandle AfterRealSeconds(float seconds, Action action);
    void EndOfFrame(Action action);
    void OnFixedUpdate(Action action);

    /// The same with an argument to hand to the action. This `AfterSeconds` always waits.
    template <class T>
    using ActionOf = std::type_identity_t<std::function<void(T)>>;
    template <class T>
    void AfterFrames(int frames, ActionOf<T> action, T argument) {
        AfterFrames(frames, Bind(action, argument));
    }
    template <class T>
    void AfterSeconds(float seconds, ActionOf<T> action, T argument) {
        AfterYieldInstruction(WaitSeconds(seconds), Bind(action, argument));
    }
    template <class T>
    void EndOfFrame(ActionOf<T> action, T argument) {
        EndOfFrame(Bind(action, argument));
    }
    template <class T>
    void NextFrame(ActionOf<T> action, T argument) {
        AfterFrames(1, Bind(action, argument));
    }
    template <class T>
    void OnFixedUpdate(ActionOf<T> action, T argument) {
        OnFixedUpdate(Bind(action, argument));
    }

    static RoutineHandle NextFrame(Action action);
    /// Waits until the state that the animator is just entering has played to that fraction.
    static RoutineHandle AfterNewAnimationComplete(Ref<Animator> animator, float completionPercentage, Action action);
    static RoutineHandle AfterNewAnimationComplete(Ref<Animator> animator, Action action);
    static RoutineHandle AfterYieldInstruction(Wait instruction, Action action);

    // The forms with a handle first cancel the request that it holds.
    static void Stop(RoutineHandle& handle);
    static void NextFrame(RoutineHandle& handle, Action action);
    static void AfterSeconds(RoutineHandle& handle, float seconds, Action action);
    static void AfterRealSeconds(RoutineHandle& handle, float seconds, Action action);
    static void AfterNewAnimationComplete(RoutineHandle& handle, Ref<Animator> animator, Action action);
    static void AfterNewAnimationComplete(RoutineHandle& handle, Ref<Animator> animator, float completionPercentage,
                                          Action action);
    /// Waits while the condition holds.
    static void AfterConditionInvalid(RoutineHandle& handle, std::function<bool()> condition, Action action);
    static void AfterYieldInstruction(RoutineHandle& handle, Wait instruction, Action action);
    static void Run(RoutineHandle& handle, const std::function<Routine()>& factory);

    /// Not yet started. Reads "file://" addresses only; any failure is logged and answered with null.
    static Routine DownloadImageCoroutine(std::string url, std::function<void(std::shared_ptr<Sprite>)> callback);

private:
    template <class T>
    static Action Bind(const ActionOf<T>& action, const T& argument) {
        return action ? Action(std::bind_front(action, argument)) : Action();
    }
    static RoutineHandle Start(Routine routine) { return Instance()->StartRoutine(std::move(routine)); }
    static Routine AfterYieldInstructionCoroutine(Wait instruction, Action action);
    static Routine AfterFramesCoroutine(int frames, Action action);
    static Routine ConditionalAwaitCoroutine(std::function<bool()> awaitCondition, Action action);
    static Routine AfterNewAnimationCompleteCoroutine(Ref<Animator> animator, float completionPercentage,
                                                      Action action);
};
