/*
 * Turns delayed actions into routines on the singleton: each request picks a wait, wraps it with
 * the action in a small coroutine and starts that on the instance. The overloads taking a handle
 * go through `Stop` first and then store the new routine, so one handle stands for at most one
 * pending request. Coroutine parameters are taken by value, because the frame lives on after the
 * caller's arguments are gone. Image loading is separate: it hands back a routine for the caller
 * to start.
 */
#include "core/framework/coroutines_holder.h"

#include "core/framework/extension_methods.h"
#include "engine/animation/animator.h"
#include "engine/platform/files.h"
#include "engine/render/sprite.h"

using ExtentionMethods::SafeInvoke;

namespace {

std::shared_ptr<Sprite> LoadImage(std::string_view url) {
    constexpr std::string_view FILE_SCHEME = "file://";
    if (!url.starts_with(FILE_SCHEME)) {
        Log::Error("WWW Error: only {} addresses can be read, not {}", FILE_SCHEME, url);
        return nullptr;
    }
    const std::optional<std::string> bytes = Files::Read(std::string(url.substr(FILE_SCHEME.size())));
    if (!bytes) {
        Log::Error("WWW Error: cannot read {}", url);
        return nullptr;
    }
    // Not const, so that the pixels can be moved into the sprite instead of copied.
    std::optional<Pixels> pixels = DecodePng(*bytes);
    if (!pixels) {
        Log::Error("Unable to create sprite for image at url {0}", url);
        return nullptr;
    }
    return std::make_shared<Sprite>(std::move(*pixels));
}

}  // namespace

REGISTER_TYPE(CoroutinesHolder);

// A count of zero or less makes the coroutine's loop do nothing, so the action runs during this
// call.
RoutineHandle CoroutinesHolder::AfterFrames(int frames, Action action) {
    return action ? StartRoutine(AfterFramesCoroutine(frames, std::move(action))) : RoutineHandle();
}

// Zero, negative and NaN delays all fail the comparison and take the zero-frame path, so no wait
// is created for them.
RoutineHandle CoroutinesHolder::AfterSeconds(float seconds, Action action) {
    return seconds > 0 ? AfterYieldInstruction(WaitSeconds(seconds), std::move(action))
                       : AfterFrames(0, std::move(action));
}

RoutineHandle CoroutinesHolder::AfterRealSeconds(float seconds, Action action) {
    return seconds > 0 ? AfterYieldInstruction(WaitRealSeconds(seconds), std::move(action))
                       : AfterFrames(0, std::move(action));
}

// The handle is dropped, so a request made this way cannot be cancelled; use
// `AfterYieldInstruction` with a handle when that matters.
void CoroutinesHolder::EndOfFrame(Action action) {
    AfterYieldInstruction(WaitEndOfFrame(), std::move(action));
}

void CoroutinesHolder::OnFixedUpdate(Action action) {
    AfterYieldInstruction(WaitPhysicsStep(), std::move(action));
}

RoutineHandle CoroutinesHolder::NextFrame(Action action) {
    return Instance()->AfterFrames(1, std::move(action));
}

RoutineHandle CoroutinesHolder::AfterNewAnimationComplete(Ref<Animator> animator, float completionPercentage,
                                                          Action action) {
    if (!action) return {};
    return Start(AfterNewAnimationCompleteCoroutine(animator, completionPercentage, std::move(action)));
}

RoutineHandle CoroutinesHolder::AfterNewAnimationComplete(Ref<Animator> animator, Action action) {
    return AfterNewAnimationComplete(animator, 1, std::move(action));
}

// An empty action returns before `Start`, so the singleton is not even asked for. The coroutine
// can therefore call the action without testing it.
RoutineHandle CoroutinesHolder::AfterYieldInstruction(Wait instruction, Action action) {
    return action ? Start(AfterYieldInstructionCoroutine(std::move(instruction), std::move(action))) : RoutineHandle();
}

// Empties the caller's handle before stopping the old routine, so the handle no longer refers to
// it while it is being stopped.
void CoroutinesHolder::Stop(RoutineHandle& handle) {
    std::exchange(handle, {}).Stop();
}

// The old request is cancelled even if the new action is empty; the handle then ends up empty.
void CoroutinesHolder::NextFrame(RoutineHandle& handle, Action action) {
    Stop(handle);
    handle = NextFrame(std::move(action));
}

// With a delay of zero or less the action runs before the handle is assigned, so whatever the
// action itself stores in that handle is overwritten.
void CoroutinesHolder::AfterSeconds(RoutineHandle& handle, float seconds, Action action) {
    Stop(handle);
    handle = Instance()->AfterSeconds(seconds, std::move(action));
}

void CoroutinesHolder::AfterRealSeconds(RoutineHandle& handle, float seconds, Action action) {
    Stop(handle);
    handle = Instance()->AfterRealSeconds(seconds, std::move(action));
}

void CoroutinesHolder::AfterNewAnimationComplete(RoutineHandle& handle, Ref<Animator> animator, Action action) {
    AfterNewAnimationComplete(handle, animator, 1, std::move(action));
}

void CoroutinesHolder::AfterNewAnimationComplete(RoutineHandle& handle, Ref<Animator> animator,
                                                 float completionPercentage, Action action) {
    Stop(handle);
    handle = AfterNewAnimationComplete(animator, completionPercentage, std::move(action));
}

// Unlike the other forms, an empty action still starts a routine, which polls until the condition
// fails. The condition is called without a test and must be set.
void CoroutinesHolder::AfterConditionInvalid(RoutineHandle& handle, std::function<bool()> condition, Action action) {
    Stop(handle);
    handle = Start(ConditionalAwaitCoroutine(std::move(condition), std::move(action)));
}

void CoroutinesHolder::AfterYieldInstruction(RoutineHandle& handle, Wait instruction, Action action) {
    Stop(handle);
    handle = AfterYieldInstruction(std::move(instruction), std::move(action));
}

// The factory is called only after the old routine is stopped, so the two do not overlap. If the
// factory is itself a coroutine lambda, its captures live in the closure and not in the routine,
// so the closure must outlive the routine.
void CoroutinesHolder::Run(RoutineHandle& handle, const std::function<Routine()>& factory) {
    Stop(handle);
    handle = Start(factory());
}

Routine CoroutinesHolder::DownloadImageCoroutine(std::string url,
                                                 std::function<void(std::shared_ptr<Sprite>)> callback) {
    // Puts off the read, and with it the callback, until a frame after the routine starts.
    co_await WaitFrame();
    SafeInvoke(callback, LoadImage(url));
}

Routine CoroutinesHolder::AfterYieldInstructionCoroutine(Wait instruction, Action action) {
    co_await instruction;
    action();
}

Routine CoroutinesHolder::AfterFramesCoroutine(int frames, Action action) {
    for (int frame = 0; frame < frames; ++frame) co_await WaitFrame();
    action();
}

// Tests before the first wait, so a condition that is already false costs no frame.
Routine CoroutinesHolder::ConditionalAwaitCoroutine(std::function<bool()> awaitCondition, Action action) {
    while (awaitCondition()) co_await WaitFrame();
    SafeInvoke(action);
}

Routine CoroutinesHolder::AfterNewAnimationCompleteCoroutine(Ref<Animator> animator, float completionPercentage,
                                                             Action action) {
    // Taken before the frame's wait, so that the time spent entering the state counts as played.
    const double startTime = Time::Now();
    // The animator needs a frame to enter its new state.
    co_await WaitFrame();
    // For a 2 second state, a fraction of 0.5 and a first frame of 0.02 seconds, 2 * 0.5 - 0.02
    // leaves 0.98 seconds. The times are subtracted as doubles and narrowed afterwards, which
    // keeps small differences exact late in a long run.
    const float remaining =
        animator->CurrentStateLength() * completionPercentage - static_cast<float>(Time::Now() - startTime);
    // Nothing remains when the wanted part is shorter than the frame just waited; the action then
    // runs at once.
    if (remaining > 0) {
        // The wait has to follow the same clock as the animator, or a change of game speed would
        // part the two.
        Wait rest = animator->realTime ? WaitRealSeconds(remaining) : WaitSeconds(remaining);
        co_await rest;
    }
    action();
}
