/*
 * Works out an object's position and size from anchors, pivot, offset and size delta, measured
 * against the nearest rectangle above it. Setters act only on real changes: a move invalidates the
 * transform, while a change of anchors, pivot or size also queues layout. Parent rectangles are
 * cached by transform version, so those invalidations keep the sizes below correct. Screen queries
 * go through one matrix, which covers both screen and world canvases.
 */
#include "engine/ui/ui_rect.h"

#include <limits>

#include "engine/ui/canvas.h"
#include "engine/ui/layout_queue.h"
#include "engine/ui/painter.h"

REGISTER_TYPE(UiRect);

UiRect& UiRect::Of(SceneObject& object) {
    UiRect* rect = Find(object);
    return rect ? *rect : *object.AddComponent<UiRect>();
}

void UiRect::Describe(Fields& fields) {
    fields("anchorMin", m_AnchorMin)("anchorMax", m_AnchorMax)("pivot", m_Pivot);
    fields("anchoredPosition", m_AnchoredPosition)("sizeDelta", m_SizeDelta)("depth", m_Depth);
}

void UiRect::OnAttached() {
    // Read before `SetPlacement`, since from then on this rectangle supplies the object's
    // position.
    const Vec3 position = Object()->LocalPosition();
    m_AnchoredPosition = position;
    m_Depth = position.z;
    Object()->SetPlacement(this);
}

void UiRect::OnParentChanged() {
    if (parts.layout || parts.fitter) MarkLayoutDirty();
}

void UiRect::OnChildrenChanged() {
    if (parts.layout) MarkLayoutDirty();
}

// The inverse of `PlacedPosition`: with the anchor point at (50, 0), a local position of (70, 10)
// is stored as (20, 10).
void UiRect::Place(const Vec3& localPosition) {
    m_Depth = localPosition.z;
    m_AnchoredPosition = Vec2(localPosition) - AnchorPoint();
    Object()->InvalidateTransform();
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    if (min == m_AnchorMin && max == m_AnchorMax) return;
    m_AnchorMin = min;
    m_AnchorMax = max;
    // Needed even when the size stays the same, because the anchor point may have moved.
    Resized();
}

void UiRect::SetAnchorsOnAxis(int axis, float min, float max) {
    Vec2 lower = m_AnchorMin, upper = m_AnchorMax;
    lower[axis] = min;
    upper[axis] = max;
    SetAnchors(lower, upper);
}

void UiRect::SetPivot(Vec2 pivot) {
    // Children are placed from this rectangle's corner, which shifts with the pivot, so this
    // counts as a resize.
    if (std::exchange(m_Pivot, pivot) != pivot) Resized();
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    if (std::exchange(m_AnchoredPosition, position) != position) Object()->InvalidateTransform();
}

void UiRect::SetSizeDelta(Vec2 sizeDelta) {
    if (std::exchange(m_SizeDelta, sizeDelta) != sizeDelta) Resized();
}

void UiRect::SetOffsets(Vec2 min, Vec2 max) {
    // The size goes first, as the position is worked out from the new `m_SizeDelta`. Offsets of 10
    // and -10 with a central pivot give a delta of -20 and a position of 0.
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + m_SizeDelta * m_Pivot);
}

void UiRect::StretchToParent() {
    SetAnchors(Vec2(0), Vec2(1));
    SetOffsets(Vec2(0), Vec2(0));
}

Vec2 UiRect::Size() const {
    // Anchors that coincide need no look at the parent. Otherwise, under a parent 200 wide,
    // anchors 0.25 and 0.75 with a delta of 20 give 100 + 20 = 120.
    return m_AnchorMin == m_AnchorMax ? m_SizeDelta : m_SizeDelta + ParentRect().Size() * (m_AnchorMax - m_AnchorMin);
}

void UiRect::SetSize(Vec2 size) {
    SetSizeDelta(size - ParentRect().Size() * (m_AnchorMax - m_AnchorMin));
}

Rect UiRect::LocalRect() const {
    const Vec2 size = Size();
    // The pivot is the origin: a width of 100 with a pivot of 0.25 spans -25 to 75.
    return {-size.x * m_Pivot.x, -size.y * m_Pivot.y, size.x, size.y};
}

Rect UiRect::ParentRect() const {
    // Bars and markers move in every frame under parents that stay still: what lies above is looked at again only
    // when the parent's transform has changed, which any change of size or anchors above it brings about.
    const SceneObject* parent = Object()->Parent().Get();
    if (!parent) return {};
    const uint32_t version = parent->TransformVersion();
    // The version alone would not do, since a new parent may happen to have the same number as the
    // old one.
    if (m_ParentRectOf.Target() != parent || m_ParentRectVersion != version) {
        m_ParentRect = FindParentRect(*parent);
        m_ParentRectOf = parent->Handle();
        m_ParentRectVersion = version;
    }
    return m_ParentRect;
}

Rect UiRect::FindParentRect(const SceneObject& parent) {
    // An object without a rectangle hands its parent's down, so that a bare holder needs none.
    for (const SceneObject* above = &parent; above; above = above->Parent().Get()) {
        if (const UiRect* rect = Find(*above)) return rect->LocalRect();
    }
    return {};
}

Vec2 UiRect::AnchorPoint() const {
    const Rect parent = ParentRect();
    // The pivot picks the point between the two anchors: with anchors 0 and 1 and a pivot of 0.5,
    // it is the middle of the parent.
    return parent.Min() + parent.Size() * (m_AnchorMin + (m_AnchorMax - m_AnchorMin) * m_Pivot);
}

std::array<Vec3, 4> UiRect::WorldCorners() const {
    const Rect rect = LocalRect();
    const auto corner = [&](float x, float y) {
        return Object()->TransformPoint({rect.Min() + rect.Size() * Vec2(x, y), 0});
    };
    return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

// The ancestor's own transform is left out. If `ancestor` is not above this object, the walk runs
// on to the root.
Mat4 UiRect::MatrixTo(const SceneObject& ancestor) const {
    Mat4 matrix(1);
    for (const SceneObject* at = Object().Get(); at && at != &ancestor; at = at->Parent().Get()) {
        Mat4 local = glm::mat4_cast(at->LocalRotation());
        for (int axis = 0; axis < 3; ++axis) local[axis] *= at->LocalScale()[axis];
        local[3] = Vec4(at->LocalPosition(), 1);
        // Each parent multiplies from the left, so the innermost transform applies first.
        matrix = local * matrix;
    }
    return matrix;
}

Mat4 UiRect::ScreenMatrix() const {
    const Canvas* root = Canvas::RootOf(*Object());
    const bool inWorld = root && root->space == CanvasSpace::World;
    return inWorld ? root->WorldToScreen() * Object()->WorldMatrix() : Object()->WorldMatrix();
}

Rect UiRect::ScreenRect() const {
    return Painter::Project(ScreenMatrix(), LocalRect());
}

Vec2 UiRect::ScreenToLocal(Vec2 screenPoint) const {
    const Mat4 matrix = ScreenMatrix();
    // Points of the rectangle have z = 0, so the z column drops out and a 3 by 3 matrix, which can
    // be inverted, maps the plane to the screen.
    const auto flat = [&](int column) { return Vec3(matrix[column].x, matrix[column].y, matrix[column].w); };
    const glm::mat3 planeToScreen(flat(0), flat(1), flat(3));
    const Vec2 nowhere(std::numeric_limits<float>::max());
    // A plane seen edge-on or scaled to nothing has no inverse. Like a point behind the viewer
    // below, it yields a far-off position that counts as a miss.
    if (glm::determinant(planeToScreen) == 0) return nowhere;
    const Vec3 local = glm::inverse(planeToScreen) * Vec3(screenPoint, 1);
    return local.z > 0 ? Vec2(local) / local.z : nowhere;
}

Vec2 UiRect::FractionAt(Vec2 screenPoint) const {
    // Not clamped: a point left of the rectangle gives a negative x, and callers limit it
    // themselves.
    const Vec2 fromCorner = ScreenToLocal(screenPoint) - LocalRect().Min();
    return {Ratio(fromCorner.x, Width()), Ratio(fromCorner.y, Height())};
}

bool UiRect::ContainsScreenPoint(Vec2 screenPoint) const {
    return LocalRect().Contains(ScreenToLocal(screenPoint));
}

void UiRect::Resized() {
    // Also makes children drop their cached parent rectangle; without it they would keep the old
    // size.
    Object()->InvalidateTransform();
    Service<LayoutQueue>().Add(*this, !Object()->ChildList().empty());
}

void UiRect::MarkLayoutDirty() {
    Service<LayoutQueue>().Add(*this, false);
}

void UiRect::RebuildLayout() {
    Service<LayoutQueue>().Rebuild(*this);
}
