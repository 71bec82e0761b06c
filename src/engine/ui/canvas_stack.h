#pragma once

#include <vector>

#include "engine/ui/canvas.h"

class Batch2D;
class WorldLabel;

/// How the main camera sees the world at this moment.
class WorldView {
public:
    WorldView();

    bool Sees(const SceneObject& object) const;
    float Distance(const SceneObject& object) const;
    /// From the world to screen pixels; a billboard is first turned about its position to face the camera.
    Mat4 ToScreen(const SceneObject& object, bool billboard) const;

private:
    Mat4 m_ToScreen{1};
    Quat m_Rotation = kNoRotation;
    Vec3 m_Eye{0};
    int m_LayerMask = 0;
};

/// Everything the interface shows, in its order. Reached through `Service<CanvasStack>()`.
class CanvasStack {
public:
    /// The enabled ones, in the order in which they were enabled.
    std::vector<Canvas*> canvases;
    std::vector<WorldLabel*> worldLabels;

    /// The objects that stop the pointer at a point, topmost first.
    std::vector<Ref<SceneObject>> Hits(Vec2 point, bool onlyTopmost) const;
    void Draw(Batch2D& batch) const;

    /// Whether a walk from above leaves this object out: it is hidden, or has its own place in the order.
    static bool IsCutOff(const SceneObject& child);

private:
    /// A canvas that sorts by itself, or a world label.
    struct Layer {
        Canvas* canvas = nullptr;
        WorldLabel* label = nullptr;
        const Canvas* root = nullptr;
        bool onScreen = false;
        int order = 0;
        float distance = 0;
    };

    /// From the bottom up.
    std::vector<Layer> Layers(const WorldView& view, bool forPointer) const;
    bool IsBelow(const Layer& a, const Layer& b) const;
};

/// What the groups at and above an object make of it.
struct GroupEffect {
    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;

    static GroupEffect On(const SceneObject* object);
};
