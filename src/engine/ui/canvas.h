#pragma once

#include "engine/ui/ui_rect.h"

enum class CanvasSpace { Screen, World };

/// The root of an interface tree. A screen canvas fills the window and scales its content from `referenceSize`. A world
/// canvas stays where its object is and is seen through the main camera, below every screen canvas. A canvas inside
/// another one only matters for its `overrideSorting` and `receivesPointer`.
class Canvas final : public UiComponent {
public:
    CanvasSpace space = CanvasSpace::Screen;
    Vec2 referenceSize{1920, 1080};
    /// 0 scales by the width, 1 by the height. Negative: by whichever keeps the whole reference size in view.
    float matchWidthOrHeight = -1;
    /// Higher is drawn later. Among equals, the canvas enabled last is on top.
    int sortingOrder = 0;
    /// Lifts a nested canvas out of its parent's drawing order and masks.
    bool overrideSorting = false;
    bool receivesPointer = true;
    /// A world canvas that always faces the camera.
    bool billboard = false;

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override { GetRect().parts.canvas = nullptr; }
    void OnParentChanged() override;

    /// The outermost canvas at or above the object, or null.
    static Canvas* RootOf(const SceneObject& object);
    bool IsRoot() const { return m_IsRoot; }
    /// Screen pixels per interface unit.
    float ScaleFactor() const;
    /// Gives a root screen canvas the window's size. The interface calls it every frame.
    void FitScreen();
    /// For a root canvas: from the world to screen pixels, with a perspective divide.
    Mat4 WorldToScreen() const;

private:
    bool m_IsRoot = false;
};

/// Fades, locks or hides from the pointer everything at and below its object.
class UiGroup final : public UiComponent {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;

    void Describe(Fields& fields) override;
    void OnEnabled() override { GetRect().parts.group = this; }
    void OnDisabled() override { GetRect().parts.group = nullptr; }
};

/// Cuts what is below its object, for the eye and the pointer, to the object's upright rectangle.
class Mask final : public UiComponent {
public:
    void OnEnabled() override { GetRect().parts.mask = this; }
    void OnDisabled() override { GetRect().parts.mask = nullptr; }
};
