#pragma once

#include "engine/tween/tween.h"

#include <optional>

/// What a Tween handle points to: settings, callbacks and a position on its own timeline.
class TweenNode {
public:
    /// One move along the timeline of an outermost tween. A callback that kills, completes or restarts it ends the
    /// pass.
    struct Pass {
        const TweenNode& root;
        int epoch = 0;
        bool silent = false;

        bool Interrupted() const { return root.m_Epoch != epoch || root.IsOrphaned(); }
        /// False when the pass cannot go on.
        bool Call(const Tween::Callback& callback) const;
    };

    // What every update reads comes first, with the node's own position further down, so that stepping a node
    // touches as little memory as it can.
    Owner target;
    Owner owner;
    Ease ease = Ease::Default;
    float passSeconds = 0;
    float delay = 0;
    float timeScale = 1;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool realTime = false;
    bool autoKill = true;
    bool survivesKillAll = false;
    bool paused = false;
    bool nested = false;

private:
    float m_Elapsed = 0;
    int m_Loop = 0;
    int m_Epoch = 0;
    bool m_HasStartValues = false;
    bool m_Started = false;
    bool m_Complete = false;
    bool m_Killed = false;

public:
    Tween::Callback onStart, onUpdate, onComplete, onKill;
    std::string id;

    virtual ~TweenNode() = default;

    float Duration() const;
    bool IsComplete() const { return m_Complete; }
    bool IsActive() const { return !m_Killed && !IsOrphaned(); }

    void Advance(float seconds);
    void Complete();
    void Restart();
    void Kill();

    void Seek(float position, const Pass& pass);
    /// Goes back to the start values, which stay as they were first read.
    void Rewind(const Pass& pass);
    virtual void MarkKilled() { m_Killed = true; }
    /// Drops the callbacks, which may hold handles to this very node. Never while one of them runs.
    virtual void Release();

protected:
    virtual void ReadStartValues() {}
    /// `progress` is eased already.
    virtual void Apply(float /*progress*/, const Pass&) {}
    virtual void ApplyStart(const Pass& pass) { Apply(0, pass); }

private:
    bool IsOrphaned() const;
    float ProgressAt(float position, int loop) const;
};

/// Up to four numbers, from where they are to where they should be.
class ValueTween final : public TweenNode {
public:
    std::function<Vec4()> get;
    std::function<void(const Vec4&)> set;
    Vec4 to{0};
    bool relative = false;
    bool areAngles = false;

    void Reverse();
    void Release() override;

private:
    void ReadStartValues() override;
    void Apply(float progress, const Pass&) override;

    std::optional<Vec4> m_From;
};

/// Passes on only the change of an offset, so that it adds to whatever else moves the target.
class AdditiveTween final : public TweenNode {
public:
    std::function<Vec3(float progress)> offsetAt;
    std::function<void(const Vec3& before, const Vec3& after)> shift;

private:
    void Apply(float progress, const Pass&) override;

    Vec3 m_Offset{0};
};

class SequenceNode final : public TweenNode {
public:
    /// Where Join puts its tween.
    float lastAppendedAt = 0;

    void Insert(float at, std::shared_ptr<TweenNode> child);
    void InsertCallback(float at, Tween::Callback call);
    /// Makes room at the start.
    void Postpone(float seconds);
    void MarkKilled() override;
    void Release() override;

private:
    void Apply(float progress, const Pass& pass) override;
    void ApplyStart(const Pass& pass) override;

    struct Entry {
        float start = 0;
        std::shared_ptr<TweenNode> node;
        /// Seen complete at its end, and so done with until the sequence goes back. Spares a visit to each such node.
        bool isOver = false;
    };

    /// By start, then in the order added.
    std::vector<Entry> m_Entries;
    float m_Time = 0;
};

/// Lays tween nodes side by side in large blocks rather than wherever the heap has room, so that an update, which
/// visits every node, crosses few cache lines. Room a node leaves is used again for the next one of its size. Like the
/// handle table, it belongs to the process: it holds only memory, never a live node past its last handle.
class NodeMemory {
public:
    static void* Take(size_t bytes);
    static void Give(void* memory, size_t bytes);
};

template <class T>
struct NodeAllocator {
    using value_type = T;

    NodeAllocator() = default;
    template <class U>
    NodeAllocator(const NodeAllocator<U>&) {}

    T* allocate(size_t count) { return static_cast<T*>(NodeMemory::Take(count * sizeof(T))); }
    void deallocate(T* memory, size_t count) { NodeMemory::Give(memory, count * sizeof(T)); }
    template <class U>
    bool operator==(const NodeAllocator<U>&) const {
        return true;
    }
};

template <class Node>
std::shared_ptr<Node> MakeNode() {
    return std::allocate_shared<Node>(NodeAllocator<Node>());
}

/// Steps every outermost tween, in the order made. Reached through Service<TweenSystem>().
class TweenSystem {
public:
    ~TweenSystem();

    /// Sets up a new node and has it run from the next update on.
    template <class Node>
    std::shared_ptr<Node> Add(Owner target, float seconds) {
        auto node = MakeNode<Node>();
        node->target = target;
        node->passSeconds = std::max(seconds, 0.f);
        m_Nodes.push_back(node);
        return node;
    }

    void Update(float gameSeconds, float realSeconds);
    /// The running outermost tweens that pass the test.
    std::vector<Tween> Select(const std::function<bool(const TweenNode&)>& test) const;
    size_t Count() const { return m_Nodes.size(); }

private:
    std::vector<std::shared_ptr<TweenNode>> m_Nodes;
};
