/*
 * Computes where each part of a skeleton is at a given time and shows the parts as child objects.
 * PoseOf starts from the authored parts, applies the skin and the clip, then carries each part
 * through its parents into skeleton space. SkeletonView makes one piece for each part in Rebuild,
 * and Pose matches pieces to poses by index, so a change of data must go through Rebuild. The
 * setters pose at once, while OnLateFrame moves the time on first.
 */
#include "engine/animation/skeleton.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"

REGISTER_TYPE(SkeletonData);
REGISTER_TYPE(SkeletonView);

namespace {

constexpr const char* kFigureName = "Figure";

/// A part at one moment.
struct PartPose {
    Sprite* sprite = nullptr;
    Vec2 position{0};
    float angle = 0;
    Vec2 scale{1};
    Color color;

    // Scales, then turns, then moves. With scale 2, angle 90 and position (5, 0), the point (1, 0)
    // goes to (5, 2).
    Vec2 Carry(Vec2 point) const {
        const float cos = std::cos(glm::radians(angle)), sin = std::sin(glm::radians(angle));
        point *= scale;
        return position + Vec2(point.x * cos - point.y * sin, point.x * sin + point.y * cos);
    }

    PartPose Under(const PartPose& parent) const {
        // A parent flipped on one axis reverses the sense of turning, so a child's 30 degrees
        // count as -30. Flipped on both axes, the product is positive and the angle stands.
        const bool mirrored = parent.scale.x * parent.scale.y < 0;
        return {sprite, parent.Carry(position), parent.angle + (mirrored ? -angle : angle), parent.scale * scale,
                parent.color * color};
    }

    // The pose's current value serves as the rest value, so a relative key of 5 on an authored
    // angle of 10 gives 15. A later track on the same value builds on the earlier one's result.
    void Follow(const AnimationTrack& track, float time) {
        const auto number = [&](float& value) { value = track.Sample(time, Vec4(value)).x; };
        const auto pair = [&](Vec2& value) { value = Vec2(track.Sample(time, Vec4(value, 0, 0))); };
        switch (track.property) {
            case AnimatedProperty::Position: return pair(position);
            case AnimatedProperty::X: return number(position.x);
            case AnimatedProperty::Y: return number(position.y);
            case AnimatedProperty::Angle: return number(angle);
            case AnimatedProperty::Scale: return pair(scale);
            case AnimatedProperty::ScaleX: return number(scale.x);
            case AnimatedProperty::ScaleY: return number(scale.y);
            case AnimatedProperty::Active:
            // A part has no switch of its own, so Active sets its alpha to the keyed number.
            // Colours multiply down the tree, so 0 hides its children too.
            case AnimatedProperty::Alpha: return number(color.a);
            case AnimatedProperty::Sprite: sprite = track.SpriteAt(time); return;
            case AnimatedProperty::Color: {
                const Vec4 value = track.Sample(time, {color.r, color.g, color.b, color.a});
                color = {value.r, value.g, value.b, value.a};
                return;
            }
            case AnimatedProperty::Rotation:
            // Parts have neither of these, so such tracks have no effect.
            case AnimatedProperty::Fill: return;
        }
    }
};

/// The number of parts when none has that name.
size_t IndexOf(const SkeletonData& data, const std::string& name) {
    // Keeps an empty parent from matching a part that has no name; the part then counts as a root.
    if (name.empty()) return data.parts.size();
    return size_t(std::ranges::find(data.parts, name, &SkeletonPart::name) - data.parts.begin());
}

/// Every part in the skeleton's own space, its scale being that of its sprite's pixels.
std::vector<PartPose> PoseOf(const SkeletonData& data, const std::string& skinName, const AnimationClip* clip,
                             float time) {
    const size_t count = data.parts.size();
    const auto skin = std::ranges::find(data.skins, skinName, &SkeletonSkin::name);
    std::vector<PartPose> local;
    std::vector<size_t> parents;
    for (const SkeletonPart& part : data.parts) {
        const bool reskinned = skin != data.skins.end() && skin->sprites.contains(part.name);
        local.push_back(
            {reskinned ? skin->sprites.at(part.name) : part.sprite, part.position, part.angle, part.scale, part.color});
        parents.push_back(IndexOf(data, part.parent));
    }
    for (const AnimationTrack& track : clip ? std::span(clip->tracks) : std::span<const AnimationTrack>()) {
        // Tracks for unknown parts are skipped, and without a clip the parts keep their authored
        // pose.
        if (const size_t index = IndexOf(data, track.path); index < count) local[index].Follow(track, time);
    }

    // The walk reads parents from `local`, which stays unchanged, so parts may be listed in any
    // order. A hand is put under the arm and the result under the body, each parent being applied
    // once.
    std::vector<PartPose> posed = local;
    for (size_t i = 0; i < count; ++i) {
        // Counting the steps ends the walk even if the parts form a ring.
        for (size_t above = parents[i], steps = 0; above < count && steps < count; above = parents[above], ++steps)
            posed[i] = posed[i].Under(local[above]);
        // Stretches the sprite to the authored size: 64 pixels shown at 128 doubles the scale.
        // Only `posed` is changed, so children do not inherit the stretch.
        if (posed[i].sprite && data.parts[i].size != Vec2(0))
            posed[i].scale *= data.parts[i].size / posed[i].sprite->Size();
    }
    return posed;
}

void ShowAsImage(SceneObject& piece, const PartPose& pose) {
    UiRect& rect = UiRect::Of(piece);
    const Ref<Image> image = piece.GetOrAddComponent<Image>();
    // Pivot and size depend on the sprite alone, so they are written only when it changes. The
    // sprite must not be null here; Pose skips such pieces.
    if (std::exchange(image->sprite, pose.sprite) != pose.sprite) {
        image->mode = ImageMode::Simple;
        image->blocksPointer = false;
        rect.SetPivot(pose.sprite->pivot);
        rect.SetSizeDelta(pose.sprite->Size());
    }
    image->color = pose.color;
    rect.SetAnchoredPosition(pose.position);
    piece.SetLocalScale({pose.scale, 1});
}

void ShowAsSprite(SceneObject& piece, const PartPose& pose, int order) {
    const Ref<SpriteRenderer> renderer = piece.GetOrAddComponent<SpriteRenderer>();
    renderer->sprite = pose.sprite;
    renderer->color = pose.color;
    renderer->order = order;
    piece.SetLocalPosition({pose.position / SkeletonData::kPixelsPerUnit, 0});
    // Makes up for the sprite's own resolution: one with twice kPixelsPerUnit gets twice the
    // scale, so that its pixels match the skeleton's.
    piece.SetLocalScale({pose.scale * (pose.sprite->pixelsPerUnit / SkeletonData::kPixelsPerUnit), 1});
}

}  // namespace

void SkeletonPart::Describe(Fields& fields) {
    fields("name", name)("parent", parent)("sprite", sprite)("position", position)("angle", angle)("scale", scale);
    fields("size", size)("color", color);
}

void SkeletonSkin::Describe(Fields& fields) {
    fields("name", name)("sprites", sprites);
}

void SkeletonData::Describe(Fields& fields) {
    fields("parts", parts)("animations", animations)("skins", skins);
}

void SkeletonData::OnLoaded() {
    const auto require = [this](const std::string& part) {
        // Only reports the problem. PoseOf copes with it by treating an unknown parent as none and
        // skipping the track. A track with an empty path is reported too.
        if (IndexOf(*this, part) == parts.size()) Log::Error("The skeleton {} has no part \"{}\"", Name(), part);
    };
    for (const SkeletonPart& part : parts) {
        if (!part.parent.empty()) require(part.parent);
    }
    for (const AnimationClip& clip : animations) {
        for (const AnimationTrack& track : clip.tracks) require(track.path);
    }
}

Rect SkeletonData::RestBounds() const {
    // Starts inside out, so the first corner sets both limits. If no part has a sprite, low stays
    // above high and the result is an empty Rect.
    Vec2 low(std::numeric_limits<float>::max()), high = -low;
    for (const PartPose& pose : PoseOf(*this, LastSkinName(), nullptr, 0)) {
        if (!pose.sprite) continue;
        for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
            // Corners are measured from the pivot: for a sprite of 100 by 50 with its pivot in the
            // middle, the upper right one is (50, 25).
            const Vec2 point = pose.Carry((corner - pose.sprite->pivot) * pose.sprite->Size());
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
    }
    return low.x > high.x ? Rect{} : Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

float SkeletonData::Width() const {
    return RestBounds().width;
}

float SkeletonData::Height() const {
    return RestBounds().height;
}

std::string SkeletonData::LastAnimationName() const {
    return animations.empty() ? "" : animations.back().name;
}

std::string SkeletonData::LastSkinName() const {
    return skins.empty() ? "" : skins.back().name;
}

void SkeletonView::Describe(Fields& fields) {
    fields("data", m_Data)("realTime", realTime)("fit", fit);
}

void SkeletonView::OnCreated() {
    // A figure already there means SetData ran earlier; calling it again would reset the chosen
    // skin and animation.
    if (!m_Figure) SetData(m_Data);
}

void SkeletonView::OnLateFrame() {
    const AnimationClip* clip = m_Data ? FindClip(m_Data->animations, m_Animation) : nullptr;
    if (clip) m_Time = clip->TimeAfter(m_Time + (realTime ? Time::RealDelta() : Time::Delta()), m_Loop);
    // Runs even without a clip, so a fitted figure follows changes in the size of its frame.
    Pose();
}

void SkeletonView::SetData(SkeletonData* data) {
    m_Data = data;
    m_Skin = data ? data->LastSkinName() : "";
    // The pieces must exist before Play, which poses them.
    Rebuild();
    Play(data ? data->LastAnimationName() : "");
}

void SkeletonView::SetSkin(const std::string& name) {
    // An unknown skin leaves the parts with their authored sprites. The animation's time is kept.
    m_Skin = name;
    Pose();
}

void SkeletonView::Play(const std::string& animation, bool loop) {
    // An unknown name is kept as well; FindClip then returns null and the figure stands in its
    // authored pose.
    m_Animation = animation;
    m_Loop = loop;
    m_Time = 0;
    Pose();
}

void SkeletonView::SetTint(const Color& tint) {
    m_Tint = tint;
    Pose();
}

Bounds SkeletonView::LocalBounds() const {
    const Rect pixels = m_Data ? m_Data->RestBounds() : Rect{};
    // In the UI one skeleton pixel is one unit; elsewhere positions are divided, as in
    // ShowAsSprite.
    const float unit = UiRect::Find(*Object()) ? 1 : SkeletonData::kPixelsPerUnit;
    return {Vec3(pixels.Center() / unit, 0), Vec3(pixels.Size() / unit, 0)};
}

void SkeletonView::Rebuild() {
    // By name, since a copy of a live view brings the original's figure along.
    if (const Ref<SceneObject> old = Object()->Find(kFigureName)) {
        old->SetActive(false);
        // Frees the name, so that a later search by name does not find the old figure in place of
        // the new one.
        old->SetName("Old figure");
        Destroy(old);
    }
    m_Figure = nullptr;
    m_Pieces.clear();
    // With no figure, Pose returns at once, so it never reads the null data.
    if (!m_Data) return;

    m_Figure = SceneObject::Create(kFigureName, Object());
    if (UiRect::Find(*Object())) {
        UiRect::Of(*m_Figure).SetSizeDelta(Vec2(0));
    } else {
        m_Figure->AddComponent<SortingGroup>();
    }
    for (const SkeletonPart& part : m_Data->parts) m_Pieces.push_back(SceneObject::Create(part.name, m_Figure));
    m_Figure->SetLayer(Object()->Layer(), true);
    // Kept because Pose needs it every frame when fitting, and it depends only on the data.
    m_RestBounds = m_Data->RestBounds();
}

void SkeletonView::Pose() {
    if (!m_Figure) return;
    const UiRect* frame = UiRect::Find(*Object());
    if (frame && fit) {
        // The smaller ratio keeps the proportions and fits both sides: bounds of 100 by 100 in a
        // frame of 200 by 100 give 1. Using the rest bounds keeps the size steady while parts
        // move.
        const float scale =
            std::min(Ratio(frame->Width(), m_RestBounds.width), Ratio(frame->Height(), m_RestBounds.height));
        m_Figure->SetLocalScale({scale, scale, 1});
        // Puts the middle of the scaled bounds on the middle of the frame. With bounds centred at
        // (0, 50) and scale 2, the figure sits 100 below the frame's centre.
        m_Figure->SetLocalPosition({frame->LocalRect().Center() - m_RestBounds.Center() * scale, 0});
    } else if (frame) {
        m_Figure->SetLocalPosition(Vec3(0));
    }

    std::vector<PartPose> poses = PoseOf(*m_Data, m_Skin, FindClip(m_Data->animations, m_Animation), m_Time);
    for (int i = 0; i < Count(poses); ++i) {
        PartPose& pose = poses[i];
        SceneObject& piece = *m_Pieces[i];
        // Decided anew at each pose, since a track or skin can give a part a sprite or take it
        // away.
        piece.SetActive(pose.sprite != nullptr);
        if (!pose.sprite) continue;
        pose.color = pose.color * m_Tint;
        piece.SetLocalEuler({0, 0, pose.angle});
        frame ? ShowAsImage(piece, pose) : ShowAsSprite(piece, pose, i);
    }
}
