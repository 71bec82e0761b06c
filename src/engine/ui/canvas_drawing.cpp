/*
 * Paints the interface layer by layer into a Batch2D. CanvasStack::Draw paints world labels
 * directly and sends each canvas through TreePainter, which walks its objects depth first. Tint,
 * clip and matrix travel down as an Inherited value, copied at each step, so a change reaches
 * descendants but not siblings. The painter and the batch's clip are shared by the whole walk, so
 * they are set again whenever the object or mask changes.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/screen.h"
#include "engine/text/world_label.h"
#include "engine/ui/canvas_stack.h"
#include "engine/ui/focus.h"
#include "engine/ui/label.h"
#include "engine/ui/painter.h"
#include "engine/ui/text_field.h"

namespace {

constexpr float kFocusGap = 8;
constexpr float kFocusFrameWidth = 4;
constexpr Color kFocusFrameColor = Color::Hex(0xf2c65b);

/// What an object hands down to its children.
struct Inherited {
    Mat4 worldToScreen{1};
    Color tint;
    Rect clip;
    const Graphic* swappedImage = nullptr;
    Sprite* swappedSprite = nullptr;
};

Rect Grown(const Rect& rect, float by) {
    return RectBetween(rect.Min() - by, rect.Max() + by);
}

void ApplyLook(const Selectable& control, Inherited& state) {
    float scale = 1;
    Sprite* sprite = nullptr;
    switch (control.CurrentState()) {
        // Returns before touching the swap, so a control in its normal state keeps one handed down
        // from a control above it.
        case Selectable::State::Normal: return;
        case Selectable::State::Hovered:
            scale = control.hoverScale;
            sprite = control.hoverSprite;
            break;
        case Selectable::State::Pressed:
            scale = control.pressedScale;
            sprite = control.pressedSprite;
            state.tint = state.tint * control.pressedColor;
            break;
        case Selectable::State::Disabled:
            sprite = control.disabledSprite;
            state.tint = state.tint * control.disabledColor;
            break;
    }
    state.swappedImage = control.TargetImage().Get();
    state.swappedSprite = sprite;
    const Vec3 center = control.Object()->TransformPoint({control.GetRect().LocalRect().Center(), 0});
    // Scales about the control's center in world space, children included, without touching any
    // object's transform. With the center at x 100 and a scale of 1.1, a point at 110 lands on
    // 111.
    state.worldToScreen = glm::translate(glm::scale(glm::translate(state.worldToScreen, center), Vec3(scale)), -center);
}

class TreePainter {
public:
    explicit TreePainter(Batch2D& batch)
        : m_Batch(batch), m_Painter(batch), m_Focus(Service<Focus>()), m_Field(m_Focus.EditedField().Get()) {}

    void Visit(const SceneObject& object, Inherited state) {
        const UiRect* rect = UiRect::Find(object);
        if (!rect) return VisitChildren(object, state);
        const UiRect::Parts& parts = rect->parts;
        if (parts.group) state.tint.a *= parts.group->alpha;
        // Nothing below can become visible again, since alpha is only multiplied on the way down:
        // groups of 0.5 and 0.5 give 0.25.
        if (state.tint.a <= 0) return;
        if (parts.selectable) ApplyLook(*parts.selectable, state);
        if (parts.graphic) PaintGraphic(*parts.graphic, *rect, state);
        parts.mask ? VisitMasked(*rect, state) : VisitChildren(object, state);
        // Drawn after the children so that it lies on top of them, and after VisitMasked has put
        // the outer clip back, so the control's own mask does not cut it.
        if (parts.selectable && m_Focus.IsShownOn(object)) PaintFocus(*parts.selectable, state);
    }

private:
    void VisitChildren(const SceneObject& object, const Inherited& state) {
        for (const SceneObject* child : object.ChildList()) {
            if (!CanvasStack::IsCutOff(*child)) Visit(*child, state);
        }
    }

    void VisitMasked(const UiRect& rect, const Inherited& outer) {
        const Rect own = Painter::Project(outer.worldToScreen * rect.Object()->WorldMatrix(), rect.LocalRect());
        if (!own.Overlaps(outer.clip)) return;
        Inherited inner = outer;
        // Nested masks only ever narrow the clip: 0 to 800 outside and 600 to 1000 here leave 600
        // to 800. The overlap test above keeps the corners from crossing.
        inner.clip = RectBetween(glm::max(own.Min(), outer.clip.Min()), glm::min(own.Max(), outer.clip.Max()));
        m_Batch.SetClip(inner.clip);
        VisitChildren(*rect.Object(), inner);
        m_Batch.SetClip(outer.clip);
    }

    void Aim(const SceneObject& object, const Inherited& state) {
        m_Painter.toScreen = state.worldToScreen * object.WorldMatrix();
        m_Painter.tint = state.tint;
    }

    void PaintGraphic(Graphic& graphic, const UiRect& rect, const Inherited& state) {
        Aim(*rect.Object(), state);
        if (graphic.color.a <= 0 || !Painter::Project(m_Painter.toScreen, graphic.PaintedRect()).Overlaps(state.clip)) {
            return;
        }
        // Set for every graphic, since the painter is shared and a swap would otherwise carry over
        // to the next one.
        m_Painter.spriteOverride = &graphic == state.swappedImage ? state.swappedSprite : nullptr;
        Guarded(&graphic, [&] {
            // The caret goes first, so the text is painted over it.
            if (m_Field && m_Field->label == &graphic) m_Field->PaintCaret(m_Painter);
            graphic.Paint(m_Painter);
        });
    }

    void PaintFocus(const Selectable& control, const Inherited& state) {
        // Needed again here, because painting the children has aimed the painter elsewhere.
        Aim(*control.Object(), state);
        const Rect frame = Grown(control.GetRect().LocalRect(), kFocusGap);
        if (control.focusSprite) return PaintSliced(m_Painter, *control.focusSprite, frame);
        // Each round fills one horizontal and one vertical bar. A control 100 by 40 at the origin
        // has a frame from -8 to 108 and -8 to 48, with bars at y -8 and 44 and at x -8 and 104.
        for (const Vec2& side : {frame.Min(), frame.Max() - kFocusFrameWidth}) {
            m_Painter.Fill({frame.x, side.y, frame.width, kFocusFrameWidth}, kFocusFrameColor);
            m_Painter.Fill({side.x, frame.y, kFocusFrameWidth, frame.height}, kFocusFrameColor);
        }
    }

    Batch2D& m_Batch;
    Painter m_Painter;
    const Focus& m_Focus;
    TextField* m_Field;
};

}  // namespace

void CanvasStack::Draw(Batch2D& batch) const {
    const WorldView view;
    const Rect screen = RectBetween(Vec2(0), Screen::Size());
    TreePainter tree(batch);
    batch.SetClip(screen);
    for (const Layer& layer : Layers(view, false)) {
        if (layer.label) {
            const SceneObject& object = *layer.label->Object();
            Painter painter(batch);
            painter.toScreen = view.ToScreen(object, layer.label->billboard) * object.WorldMatrix();
            Guarded(layer.label, [&] { layer.label->Paint(painter); });
            continue;
        }
        const SceneObject& top = *layer.canvas->Object();
        // The walk starts at the layer's own canvas, so it never visits groups above it; their
        // alpha is fetched here instead. The clip starts as the whole screen, which leaves out
        // masks above as well.
        tree.Visit(top, {layer.onScreen ? Mat4(1) : view.ToScreen(*layer.root->Object(), layer.root->billboard),
                         Color::White().WithAlpha(GroupEffect::On(top.Parent().Get()).alpha), screen});
    }
    // Lifts the clip, so that whatever is drawn into the batch next is not cut to this one.
    batch.SetClip(std::nullopt);
}
