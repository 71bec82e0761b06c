#pragma once

#include "engine/engine.h"

class Sprite;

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
Vec4 PropertyValue(AnimatedProperty property, const std::vector<float>& numbers);

/// Reads and writes one property of one object, whichever of its components holds it.
class PropertyBinding {
public:
    PropertyBinding() = default;
    /// `path` leads from `root` to the object. Alpha on a UiRect adds a UiGroup when there is none.
    PropertyBinding(SceneObject& root, const std::string& path, AnimatedProperty property);

    /// False when the object, or a component with the property, is missing.
    explicit operator bool() const;
    Vec4 Get() const;
    void Set(const Vec4& value) const;
    void SetSprite(Sprite* sprite) const;

private:
    enum class Holder { None, Object, Rect, Group, Graphic, SpriteRenderer };

    Ref<SceneObject> m_Object;
    Ref<Component> m_Component;
    AnimatedProperty m_Property = AnimatedProperty::Position;
    Holder m_Holder = Holder::None;
};
