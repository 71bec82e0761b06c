/*
 * Implements the handles through which tweens are set up, steered and ended. A handle shares
 * ownership of a node, and its calls write the node's fields or run its methods. The static kill
 * functions first collect matching handles from TweenSystem, then end them one by one. A Sequence
 * is the same kind of handle over a SequenceNode, where passSeconds marks the end of the timeline
 * and lastAppendedAt the place where Join starts its tween.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tween_node.h"

namespace {

// Writes one field, chosen by member pointer, if the node is there and still active. The handle
// comes back either way, so chains work on empty handles too.
template <class T>
Tween Configure(const Tween& tween, TweenNode* node, T TweenNode::*setting, T value) {
    if (node && node->IsActive()) node->*setting = std::move(value);
    return tween;
}

// A nested tween is run by its sequence, so Restart, Complete and Kill leave it alone.
bool IsControllable(const std::shared_ptr<TweenNode>& node) {
    return node && !node->nested && node->IsActive();
}

// A tween matches by its own target or, if that is a component, by the component's object. Naming
// a component does not reach tweens of its object.
std::vector<Tween> TweensOf(const Owner& target) {
    return Service<TweenSystem>().Select([&](const TweenNode& node) {
        const auto* component = dynamic_cast<const Component*>(node.target.AsEntity());
        return node.target == target || (component && Owner(component->Object()) == target);
    });
}

// The list holds its own handles, so nodes stay alive through the loop even when a callback ends
// other tweens.
void KillEach(const std::vector<Tween>& tweens, bool complete) {
    for (const Tween& tween : tweens) tween.Kill(complete);
}

}  // namespace

void Tween::KillTweensOf(Owner target, bool complete) {
    KillEach(TweensOf(target), complete);
}

void Tween::KillById(const std::string& id, bool complete) {
    KillEach(Service<TweenSystem>().Select([&](const TweenNode& node) { return node.id == id; }), complete);
}

void Tween::KillAll() {
    KillEach(Service<TweenSystem>().Select([](const TweenNode& node) { return !node.survivesKillAll; }), false);
}

// Paused tweens do not count, nor do completed ones that were kept alive.
bool Tween::IsTweening(Owner target) {
    return std::ranges::any_of(TweensOf(target), &Tween::IsPlaying);
}

Tween Tween::SetEase(Ease ease) const {
    return Configure(*this, m_Node.get(), &TweenNode::ease, ease);
}

Tween Tween::SetDelay(float seconds) const {
    return Configure(*this, m_Node.get(), &TweenNode::delay, seconds);
}

Tween Tween::SetLoops(int count, LoopType type) const {
    // Any negative count means forever, and 0 becomes 1, so there is at least one pass.
    Configure(*this, m_Node.get(), &TweenNode::loops, count < 0 ? kForever : std::max(count, 1));
    return Configure(*this, m_Node.get(), &TweenNode::loopType, type);
}

Tween Tween::SetRelative() const {
    // Only a ValueTween can be relative; for other nodes and empty handles the cast gives null.
    if (auto* value = dynamic_cast<ValueTween*>(m_Node.get())) value->relative = true;
    return *this;
}

Tween Tween::From() const {
    if (auto* value = dynamic_cast<ValueTween*>(m_Node.get()); value && IsActive()) value->Reverse();
    return *this;
}

Tween Tween::UseRealTime(bool realTime) const {
    return Configure(*this, m_Node.get(), &TweenNode::realTime, realTime);
}

Tween Tween::SetTimeScale(float scale) const {
    return Configure(*this, m_Node.get(), &TweenNode::timeScale, scale);
}

Tween Tween::SetId(std::string id) const {
    return Configure(*this, m_Node.get(), &TweenNode::id, std::move(id));
}

Tween Tween::SetOwner(Owner owner) const {
    return Configure(*this, m_Node.get(), &TweenNode::owner, owner);
}

Tween Tween::SetAutoKill(bool autoKill) const {
    return Configure(*this, m_Node.get(), &TweenNode::autoKill, autoKill);
}

Tween Tween::SurviveKillAll() const {
    return Configure(*this, m_Node.get(), &TweenNode::survivesKillAll, true);
}

Tween Tween::OnStart(Callback call) const {
    return Configure(*this, m_Node.get(), &TweenNode::onStart, std::move(call));
}

Tween Tween::OnUpdate(Callback call) const {
    return Configure(*this, m_Node.get(), &TweenNode::onUpdate, std::move(call));
}

Tween Tween::OnComplete(Callback call) const {
    return Configure(*this, m_Node.get(), &TweenNode::onComplete, std::move(call));
}

Tween Tween::OnKill(Callback call) const {
    return Configure(*this, m_Node.get(), &TweenNode::onKill, std::move(call));
}

Tween Tween::Play() const {
    return Configure(*this, m_Node.get(), &TweenNode::paused, false);
}

Tween Tween::Pause() const {
    return Configure(*this, m_Node.get(), &TweenNode::paused, true);
}

void Tween::Restart() const {
    if (IsControllable(m_Node)) m_Node->Restart();
}

void Tween::Complete() const {
    if (IsControllable(m_Node)) m_Node->Complete();
}

void Tween::Kill(bool complete) const {
    if (!IsControllable(m_Node)) return;
    // A callback may overwrite this very handle.
    TweenNode& node = *m_Node;
    // Completing comes first, so the end values are in place before the kill.
    if (complete) node.Complete();
    node.Kill();
}

bool Tween::IsActive() const {
    return m_Node && m_Node->IsActive();
}

bool Tween::IsPlaying() const {
    // The paused flag of a nested tween is ignored, since its sequence decides when it runs.
    return IsActive() && !m_Node->IsComplete() && (m_Node->nested || !m_Node->paused);
}

bool Tween::IsComplete() const {
    return m_Node && m_Node->IsComplete();
}

float Tween::Duration() const {
    return m_Node ? m_Node->Duration() : 0;
}

Wait Tween::WaitForCompletion() const {
    // The lambda holds a copy of the handle, so the caller's may go away. Both tests are needed: a
    // killed tween may never complete, and one without auto-kill stays active after completing.
    return WaitUntil([tween = *this] { return !tween.IsActive() || tween.IsComplete(); });
}

Sequence Sequence::Create() {
    Sequence sequence;
    sequence.m_Node = Service<TweenSystem>().Add<SequenceNode>(nullptr, 0);
    sequence.SetEase(Ease::Linear);
    return sequence;
}

Sequence Sequence::Create(Owner owner) {
    Sequence sequence = Create();
    // As the node's target, the owner also lets KillTweensOf and IsTweening find the sequence.
    sequence.m_Node->target = owner;
    return sequence;
}

// Null for an empty or ended sequence, which turns the building calls into no-ops.
SequenceNode* Sequence::Timeline() const {
    return IsActive() ? dynamic_cast<SequenceNode*>(m_Node.get()) : nullptr;
}

Sequence Sequence::Append(const Tween& tween) const {
    // Moves the join point to the current end. With passSeconds at 0.3, this tween and any joined
    // right after it start at 0.3.
    if (SequenceNode* timeline = Timeline()) timeline->lastAppendedAt = timeline->passSeconds;
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    return Insert(Timeline() ? Timeline()->lastAppendedAt : 0, tween);
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    if (SequenceNode* timeline = Timeline()) timeline->Insert(atSeconds, tween.m_Node);
    return *this;
}

Sequence Sequence::Prepend(const Tween& tween) const {
    if (!tween) return *this;
    // An endless tween has no usable total, so one pass counts. The delay is added because
    // Duration leaves it out: delay 0.1 and two passes of 0.2 push the rest back by 0.5.
    const float length = tween.m_Node->loops == kForever ? tween.m_Node->passSeconds : tween.Duration();
    return PrependInterval(tween.m_Node->delay + length).Insert(0, tween);
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (SequenceNode* timeline = Timeline()) {
        // A Join after an interval starts with the gap, not after it: from 1 s, an interval of 0.2
        // puts Join at 1 and Append at 1.2.
        timeline->lastAppendedAt = timeline->passSeconds;
        timeline->passSeconds += std::max(seconds, 0.f);
    }
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
    if (SequenceNode* timeline = Timeline()) timeline->Postpone(std::max(seconds, 0.f));
    return *this;
}

Sequence Sequence::AppendCallback(Callback call) const {
    // The empty interval adds no time but moves the join point, so a tween joined next starts
    // together with the callback.
    return AppendInterval(0).InsertCallback(m_Node ? m_Node->passSeconds : 0, std::move(call));
}

Sequence Sequence::InsertCallback(float atSeconds, Callback call) const {
    if (SequenceNode* timeline = Timeline()) timeline->InsertCallback(atSeconds, std::move(call));
    return *this;
}
