/*
 * Moves tweens along their timelines and writes the resulting values. TweenSystem::Update calls
 * Advance on outermost nodes; Advance turns elapsed time into a position for Seek, which works out
 * loop and progress and hands them to the virtual Apply, where a sequence seeks its children in
 * turn. A Pass carries the root's epoch through all this. Complete, Restart and Kill raise that
 * epoch, so a move under way breaks off. Update sweeps out dead nodes at its end.
 */
#include "engine/tween/tween_node.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <new>

namespace {

constexpr float kEndless = std::numeric_limits<float>::infinity();

/// Sizes are rounded up to steps of this, the heap's own alignment.
constexpr size_t kSizeStep = 16;
/// Larger nodes, which none of ours is, come from the heap.
constexpr size_t kLargestPooled = 1024;
constexpr size_t kBlockBytes = 64 * 1024;

class NodePool {
public:
    static NodePool& Get() {
        // Never deleted, so a node that goes away during static destruction can still give its
        // memory back.
        static NodePool& pool = *new NodePool();
        return pool;
    }

    void* Take(size_t bytes) {
        const size_t size = Rounded(bytes);
        if (size > kLargestPooled) return ::operator new(bytes);
        // Each rounded size has its own free list, so whatever is found there fits: 200 bytes
        // round to 208 and use list 13.
        FreeRoom*& free = m_Free[size / kSizeStep];
        if (free) return std::exchange(free, free->next);
        if (m_Left < size) {
            m_Next = static_cast<std::byte*>(::operator new(kBlockBytes));
            m_Left = kBlockBytes;
        }
        m_Left -= size;
        return std::exchange(m_Next, m_Next + size);
    }

    void Give(void* memory, size_t bytes) {
        const size_t size = Rounded(bytes);
        if (size > kLargestPooled) return ::operator delete(memory);
        FreeRoom*& free = m_Free[size / kSizeStep];
        free = new (memory) FreeRoom{free};
    }

private:
    struct FreeRoom {
        FreeRoom* next;
    };

    static size_t Rounded(size_t bytes) { return (bytes + kSizeStep - 1) / kSizeStep * kSizeStep; }

    FreeRoom* m_Free[kLargestPooled / kSizeStep + 1] = {};
    std::byte* m_Next = nullptr;
    size_t m_Left = 0;
};

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// Each node has memory of its own here, so that the sanitizer still sees a node used after it was freed.
void* NodeMemory::Take(size_t bytes) {
    return ::operator new(bytes);
}
void NodeMemory::Give(void* memory, size_t) {
    ::operator delete(memory);
}
#else
void* NodeMemory::Take(size_t bytes) {
    return NodePool::Get().Take(bytes);
}
void NodeMemory::Give(void* memory, size_t bytes) {
    NodePool::Get().Give(memory, bytes);
}
#endif

bool TweenNode::Pass::Call(const Tween::Callback& callback) const {
    // A copy, since a callback may replace itself.
    if (callback && !silent) Guarded(root.target.AsEntity(), Tween::Callback(callback));
    return !Interrupted();
}

bool TweenNode::IsOrphaned() const {
    return target.IsGone() || owner.IsGone();
}

float TweenNode::Duration() const {
    if (loops == Tween::kForever) return kEndless;
    return passSeconds * float(loops);
}

// An infinite timeScale times zero seconds would be NaN, which m_Elapsed could never leave; hence
// the test for zero below.
void TweenNode::Advance(float seconds) {
    if (paused || m_Complete) return;
    // A tween of unbounded pace stands still in a frame of no time, rather than losing its place.
    if (seconds != 0) m_Elapsed += seconds * timeScale;
    if (m_Elapsed < delay) return;
    const Pass pass{*this, m_Epoch};
    Seek(m_Elapsed - delay, pass);
    if (m_Complete && autoKill && !pass.Interrupted()) Kill();
}

float TweenNode::ProgressAt(float position, int loop) const {
    const bool atEnd = position >= Duration() || passSeconds <= 0;
    const float forward = atEnd ? 1 : position / passSeconds - float(loop);
    // Easing after mirroring makes the way back retrace the same curve. With passes of 2 s,
    // position 3.5 in loop 1 is 0.75 forward, or 0.25 under Yoyo.
    return Eased(ease, loopType == LoopType::Yoyo && loop % 2 == 1 ? 1 - forward : forward);
}

void TweenNode::Seek(float position, const Pass& pass) {
    const bool atEnd = position >= Duration();
    // A finished child of a sequence is sought again in every frame: that test is the cheaper one.
    if ((m_Complete && atEnd) || !IsActive()) return;
    // onStart runs before the start values are read, so what it does to the target counts as the
    // start. Rewind clears m_Started but not m_HasStartValues, so a replay keeps the first
    // reading.
    if (!std::exchange(m_Started, true)) {
        if (!pass.Call(onStart)) return;
        if (!std::exchange(m_HasStartValues, true)) ReadStartValues();
    }

    int loop = passSeconds > 0 && !atEnd ? int(position / passSeconds) : 0;
    if (loops != Tween::kForever) loop = atEnd ? loops - 1 : std::min(loop, loops - 1);
    // A long step may cross several passes, and each is finished so that a sequence's children are
    // not skipped. With five 1 s passes under Restart, a step from 0.5 to 3.4 ends loops 0, 1 and
    // 2 before showing loop 3 at 0.4.
    for (; m_Loop < loop; ++m_Loop) {
        const bool wentBack = loopType == LoopType::Yoyo && m_Loop % 2 == 1;
        if (!wentBack) Apply(1, pass);
        if (pass.Interrupted()) return;
        if (wentBack || loopType == LoopType::Restart) ApplyStart(pass);
    }
    m_Loop = loop;

    Apply(ProgressAt(position, loop), pass);
    if (pass.Interrupted() || !pass.Call(onUpdate)) return;
    // Set before onComplete, so that a Complete() from inside it returns at once. Seeking back
    // from the end clears it.
    m_Complete = atEnd;
    if (atEnd) pass.Call(onComplete);
}

void TweenNode::Rewind(const Pass& pass) {
    if (m_Started && m_HasStartValues && IsActive()) ApplyStart(pass);
    m_Elapsed = 0;
    m_Loop = 0;
    m_Started = false;
    m_Complete = false;
}

void TweenNode::Complete() {
    if (m_Complete || std::isinf(Duration())) return;
    const int epoch = ++m_Epoch;
    // The jump is silent: onStart, onUpdate and the callbacks of children are left out, and just
    // this node's onComplete follows.
    Seek(Duration(), {*this, epoch, true});
    if (Pass{*this, epoch}.Call(onComplete) && autoKill) Kill();
}

void TweenNode::Restart() {
    Rewind({*this, ++m_Epoch, true});
    paused = false;
}

void TweenNode::Kill() {
    if (!IsActive()) return;
    MarkKilled();
    Pass{*this, ++m_Epoch}.Call(onKill);
}

void TweenNode::Release() {
    onStart = onUpdate = onComplete = onKill = nullptr;
}

// At 10 with a relative `to` of 5, the tween will run from 15 to 10, and the target jumps to 15
// now. Call it before the first Seek, since ReadStartValues makes a relative `to` absolute.
void ValueTween::Reverse() {
    const Vec4 current = get();
    m_From = relative ? current + to : to;
    to = current;
    set(*m_From);
}

void ValueTween::ReadStartValues() {
    if (m_From) return;
    m_From = get();
    if (relative) {
        to += *m_From;
    } else if (areAngles) {
        // Shifts the start by whole turns so that the tween takes the short way: from 350 to 10,
        // the remainder of 340 is -20, so it runs from -10 to 10.
        for (int axis = 0; axis < 3; ++axis)
            (*m_From)[axis] = to[axis] + std::remainder((*m_From)[axis] - to[axis], 360.f);
    }
}

void ValueTween::Apply(float progress, const Pass&) {
    set(progress == 1 ? to : *m_From + (to - *m_From) * progress);
}

void ValueTween::Release() {
    TweenNode::Release();
    get = nullptr;
    set = nullptr;
}

void AdditiveTween::Apply(float progress, const Pass&) {
    const Vec3 offset = offsetAt(progress);
    shift(std::exchange(m_Offset, offset), offset);
}

void SequenceNode::Insert(float at, std::shared_ptr<TweenNode> child) {
    if (!child || child.get() == this || child->nested || !child->IsActive()) return;
    child->nested = true;
    // An endless tween would make the sequence endless too.
    if (child->loops == Tween::kForever) child->loops = 1;
    // Seek, which drives a child, ignores its delay, so the delay moves into the start: at 1, with
    // a delay of 0.5 and 2 s to run, it spans 1.5 to 3.5.
    const float start = at + std::exchange(child->delay, 0.f);
    passSeconds = std::max(passSeconds, start + child->Duration());
    m_Entries.insert(std::ranges::upper_bound(m_Entries, start, {}, &Entry::start), {start, std::move(child)});
}

void SequenceNode::InsertCallback(float at, Tween::Callback call) {
    // A node of no length is at its end on its first Seek, so onComplete fires when the sequence
    // reaches `at`.
    auto moment = MakeNode<TweenNode>();
    moment->onComplete = std::move(call);
    Insert(at, std::move(moment));
}

void SequenceNode::Postpone(float seconds) {
    for (Entry& entry : m_Entries) entry.start += seconds;
    lastAppendedAt += seconds;
    passSeconds += seconds;
}

void SequenceNode::Apply(float progress, const Pass& pass) {
    const float time = std::clamp(progress, 0.f, 1.f) * passSeconds;
    if (time < std::exchange(m_Time, time)) {
        const Pass backward{pass.root, pass.epoch, true};
        // Last to first, so that where several children move one property, the earliest has the
        // last word.
        for (size_t i = m_Entries.size(); i-- > 0;) {
            Entry& entry = m_Entries[i];
            entry.isOver = false;
            entry.start > time ? entry.node->Rewind(backward) : entry.node->Seek(time - entry.start, backward);
        }
        return;
    }
    // By index, since a callback may add entries. Time only goes on here, so a child seen complete at its end would
    // be sought at its end again, which does nothing.
    for (size_t i = 0; i < m_Entries.size() && !pass.Interrupted(); ++i) {
        if (m_Entries[i].isOver) continue;
        // Copied, since a callback that adds an entry can move the vector's storage. The node
        // itself stays where it is.
        const float start = m_Entries[i].start;
        TweenNode& node = *m_Entries[i].node;
        if (start > time && progress < 1) break;
        const bool passed = progress >= 1 || time >= start + node.Duration();
        node.Seek(passed ? node.Duration() : time - start, pass);
        // A callback may have put an entry in before this one.
        if (m_Entries[i].node.get() == &node) m_Entries[i].isOver = passed && node.IsComplete();
    }
}

void SequenceNode::ApplyStart(const Pass& pass) {
    for (size_t i = m_Entries.size(); i-- > 0;) {
        m_Entries[i].isOver = false;
        m_Entries[i].node->Rewind(pass);
    }
    // With the old time left in place, the next step would count as going back and run silently.
    m_Time = 0;
}

void SequenceNode::MarkKilled() {
    TweenNode::MarkKilled();
    for (Entry& entry : m_Entries) entry.node->MarkKilled();
}

void SequenceNode::Release() {
    TweenNode::Release();
    for (Entry& entry : m_Entries) entry.node->Release();
    m_Entries.clear();
}

TweenSystem::~TweenSystem() {
    for (const auto& node : m_Nodes) {
        // Handles may outlive the system, so their nodes must read as inactive. onKill is not
        // called.
        node->MarkKilled();
        node->Release();
    }
}

void TweenSystem::Update(float gameSeconds, float realSeconds) {
    // The count is taken first, so tweens that callbacks add wait for the next update.
    for (size_t i = 0, count = m_Nodes.size(); i < count; ++i) {
        TweenNode& node = *m_Nodes[i];
        if (node.nested || !node.IsActive()) continue;
        try {
            node.Advance(node.realTime ? realSeconds : gameSeconds);
        } catch (...) {
            ReportException(node.target.AsEntity());
            node.MarkKilled();
        }
    }
    std::erase_if(m_Nodes, [](const std::shared_ptr<TweenNode>& node) {
        if (node->nested) return true;
        if (node->IsActive()) return false;
        // A node may be here just because its target is gone. Marking it also stops a sequence's
        // children, whose own targets may still live.
        node->MarkKilled();
        node->Release();
        return true;
    });
}

std::vector<Tween> TweenSystem::Select(const std::function<bool(const TweenNode&)>& test) const {
    std::vector<Tween> selected;
    for (const auto& node : m_Nodes) {
        if (!node->nested && node->IsActive() && test(*node)) selected.emplace_back(node);
    }
    return selected;
}
