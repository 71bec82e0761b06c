#pragma once

#include "engine/engine.h"

#include <span>

class Graphic;
class Image;
class Sprite;
class SpriteRenderer;
class UiGroup;
class UiRect;

/// What clips and authored tweens can change on an object. All are local; positions are anchored ones on a UiRect.
enum class AnimatedProperty {
    Position,
    X,
    Y,
    Rotation,
    Angle,
    Scale,
    ScaleX,
    ScaleY,
    Color,
    Alpha,
    Fill,
    Active,
    Sprite
};

/// One to four authored numbers as a value of the property. A single number scales all axes.
Vec4 PropertyValue(AnimatedProperty property, std::span<const float> numbers);
/// Scales and colours: their offsets multiply, where others add.
bool IsFactor(AnimatedProperty property);
Vec4 OffsetFrom(const Vec4& rest, AnimatedProperty property, const Vec4& offset);

/// Reads and writes one property of one object, whichever of its components holds it.
class PropertyBinding {
public:
    PropertyBinding() = default;
    /// `path` leads from `root` to the object. Alpha on a UiRect adds a UiGroup when there is none.
    PropertyBinding(SceneObject& root, const std::string& path, AnimatedProperty property);

    /// False when the object, or a component with the property, is missing.
    explicit operator bool() const { return bool(m_Object); }
    Vec4 Get() const;
    void Set(const Vec4& value) const;
    void SetSprite(Sprite* sprite) const;

private:
    Vec3 Place() const;
    void SetPlace(const Vec3& place) const;
    void SetAngle(float degrees) const;
    Color& Tint() const;
    float& Opacity() const;

    AnimatedProperty m_Property = AnimatedProperty::Position;
    Ref<SceneObject> m_Object;
    Ref<UiRect> m_Rect;
    Ref<UiGroup> m_Group;
    Ref<Graphic> m_Graphic;
    Ref<Image> m_Image;
    Ref<SpriteRenderer> m_Renderer;
};
