/*
 * Reads and writes any animated property as a Vec4, hiding which component holds it. The
 * constructor looks up the components once; if one it needs is missing, m_Object stays null, so
 * Get returns zeros and Set does nothing. Properties of a single number are written from x and
 * read back into all four components. Sprites are not numbers and go through SetSprite instead.
 */
#include "engine/animation/property.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace {

using Property = AnimatedProperty;

// Meaningful only for the properties of a single axis; others fall through to 0.
int AxisOf(AnimatedProperty property) {
    return property == Property::Y || property == Property::ScaleY ? 1 : 0;
}

Vec3 With(Vec3 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

}  // namespace

Vec4 PropertyValue(AnimatedProperty property, std::span<const float> numbers) {
    if (property == Property::Scale && numbers.size() == 1) return Vec4(numbers[0]);
    // Numbers left out become neutral: 1 for factors, 0 for the rest. A colour of three numbers is
    // thus opaque, and a scale of [2, 3] keeps z at 1.
    Vec4 value(IsFactor(property) ? 1 : 0);
    for (size_t i = 0; i < std::min<size_t>(numbers.size(), 4); ++i) value[int(i)] = numbers[i];
    return value;
}

bool IsFactor(AnimatedProperty property) {
    return property == Property::Scale || property == Property::ScaleX || property == Property::ScaleY ||
           property == Property::Color;
}

Vec4 OffsetFrom(const Vec4& rest, AnimatedProperty property, const Vec4& offset) {
    // From a rest of 2, an offset of 1.5 gives 3 for a scale but 3.5 for a position. Alpha is not
    // a factor, so its offsets add.
    return IsFactor(property) ? rest * offset : rest + offset;
}

PropertyBinding::PropertyBinding(SceneObject& root, const std::string& path, AnimatedProperty property)
    : m_Property(property) {
    const Ref<SceneObject> object = path.empty() ? &root : root.Find(path);
    if (!object) return;
    m_Rect = object->GetComponent<UiRect>();
    // In the UI, alpha goes to the group and leaves the graphic's colour alone; elsewhere it is
    // the alpha of the tint.
    if (property == Property::Alpha && m_Rect) {
        m_Group = object->GetOrAddComponent<UiGroup>();
    } else if (property == Property::Alpha || property == Property::Color) {
        m_Graphic = object->GetComponent<Graphic>();
        m_Renderer = object->GetComponent<SpriteRenderer>();
        if (!m_Graphic && !m_Renderer) return;
    } else if (property == Property::Fill || property == Property::Sprite) {
        m_Image = object->GetComponent<Image>();
        // Only an Image has a fill. Leaving m_Renderer null for Fill makes the next check reject
        // an object without one, which Get and Set rely on.
        if (property != Property::Fill) m_Renderer = object->GetComponent<SpriteRenderer>();
        if (!m_Image && !m_Renderer) return;
    }
    // Set last, because it doubles as the sign that everything needed was found.
    m_Object = object;
}

Vec3 PropertyBinding::Place() const {
    return m_Rect ? Vec3(m_Rect->AnchoredPosition(), 0) : m_Object->LocalPosition();
}

void PropertyBinding::SetPlace(const Vec3& place) const {
    m_Rect ? m_Rect->SetAnchoredPosition(Vec2(place)) : m_Object->SetLocalPosition(place);
}

void PropertyBinding::SetAngle(float degrees) const {
    // A flat part turns about z alone. Its other angles are nought, and the turn made from them is the roll's own.
    if (const Quat& turn = m_Object->LocalRotation(); turn.x == 0 && turn.y == 0)
        return m_Object->SetLocalRotation(glm::angleAxis(glm::radians(degrees), kForward));
    m_Object->SetLocalEuler(With(m_Object->LocalEuler(), 2, degrees));
}

Color& PropertyBinding::Tint() const {
    // Needs a valid binding, as one of the two must be present. The graphic wins when both are.
    return m_Graphic ? m_Graphic->color : m_Renderer->color;
}

float& PropertyBinding::Opacity() const {
    return m_Group ? m_Group->alpha : Tint().a;
}

Vec4 PropertyBinding::Get() const {
    if (!m_Object) return Vec4(0);
    switch (m_Property) {
        case Property::Position: return {Place(), 0};
        case Property::X:
        case Property::Y: return Vec4(Place()[AxisOf(m_Property)]);
        case Property::Rotation: return {m_Object->LocalEuler(), 0};
        case Property::Angle: return Vec4(DeltaAngle(0, m_Object->LocalEuler().z));
        case Property::Scale: return {m_Object->LocalScale(), 1};
        case Property::ScaleX:
        case Property::ScaleY: return Vec4(m_Object->LocalScale()[AxisOf(m_Property)]);
        case Property::Color: return {Tint().r, Tint().g, Tint().b, Tint().a};
        case Property::Alpha: return Vec4(Opacity());
        case Property::Fill: return Vec4(m_Image->fillAmount);
        case Property::Active: return Vec4(m_Object->IsActiveSelf() ? 1 : 0);
        case Property::Sprite: break;
    }
    return Vec4(0);
}

void PropertyBinding::Set(const Vec4& value) const {
    if (!m_Object) return;
    switch (m_Property) {
        case Property::Position: return SetPlace(Vec3(value));
        case Property::X:
        // Reads the current place and replaces one axis, so separate X and Y tracks can drive the
        // same object.
        case Property::Y: return SetPlace(With(Place(), AxisOf(m_Property), value.x));
        case Property::Rotation: return m_Object->SetLocalEuler(Vec3(value));
        case Property::Angle: return SetAngle(value.x);
        case Property::Scale: return m_Object->SetLocalScale(Vec3(value));
        case Property::ScaleX:
        case Property::ScaleY:
            return m_Object->SetLocalScale(With(m_Object->LocalScale(), AxisOf(m_Property), value.x));
        case Property::Color: Tint() = {value.r, value.g, value.b, value.a}; return;
        // Relative tracks can overshoot: a rest of 1 with an offset of 0.2 gives 1.2, which is
        // stored as 1.
        case Property::Alpha: Opacity() = Clamp01(value.x); return;
        case Property::Fill: m_Image->fillAmount = value.x; return;
        // Anything below 1 counts as off.
        case Property::Active: return m_Object->SetActive(value.x >= 1);
        case Property::Sprite: return;
    }
}

void PropertyBinding::SetSprite(Sprite* sprite) const {
    if (m_Image) m_Image->sprite = sprite;
    if (m_Renderer) m_Renderer->sprite = sprite;
}
