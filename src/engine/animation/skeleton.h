#pragma once

#include "engine/animation/animation_clip.h"

/// A sprite, or a bare joint, of a skeleton. Lengths are pixels, y up; a sprite hangs on its own pivot.
struct SkeletonPart {
    std::string name;
    /// Another part's name; empty for a root.
    std::string parent;
    Sprite* sprite = nullptr;
    Vec2 position{0};
    float angle = 0;
    Vec2 scale{1};
    /// The sprite's drawn size; zero for its own size.
    Vec2 size{0};
    Color color{1, 1, 1, 1};

    void Describe(Fields& fields);
};

/// Replaces the sprites of the parts that it names.
struct SkeletonSkin {
    std::string name;
    std::map<std::string, Sprite*> sprites;

    void Describe(Fields& fields);
};

/// A tree of sprite parts, listed back to front, with named animations and skins.
class SkeletonData final : public Asset {
public:
    static constexpr float kPixelsPerUnit = 100;

    std::vector<SkeletonPart> parts;
    std::vector<AnimationClip> animations;
    std::vector<SkeletonSkin> skins;

    void Describe(Fields& fields) override;
    void OnLoaded() override;
    /// Around the sprites at rest, in pixels.
    Rect RestBounds() const;
    float Width() const;
    float Height() const;
    /// Empty when there is none.
    std::string LastAnimationName() const;
    std::string LastSkinName() const;
};

/// Shows a skeleton with its origin at the object's position: as interface images, one pixel to one unit, on an object
/// with a UiRect; otherwise as sprites in the world, SkeletonData::kPixelsPerUnit to one unit.
class SkeletonView final : public Component {
public:
    bool realTime = true;
    /// In the interface: scales and centres the figure to fit the rectangle.
    bool fit = false;

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnLateFrame() override;

    /// The field "data". May be null.
    SkeletonData* Data() const { return m_Data; }
    /// Rebuilds the figure, looping the last animation in the last skin.
    void SetData(SkeletonData* data);
    void SetSkin(const std::string& name);
    void Play(const std::string& animation, bool loop = true);
    const std::string& AnimationName() const { return m_Animation; }
    /// Multiplies the colour of every part.
    void SetTint(const Color& tint);
    /// Around the figure at rest, in the object's local units.
    Bounds LocalBounds() const;

private:
    void Rebuild();
    void Pose();

    SkeletonData* m_Data = nullptr;
    std::string m_Animation;
    std::string m_Skin;
    Color m_Tint{1, 1, 1, 1};
    bool m_Loop = true;
    float m_Time = 0;
    Ref<SceneObject> m_Figure;
    Rect m_RestBounds;
    /// One for each part.
    std::vector<Ref<SceneObject>> m_Pieces;
};
