#pragma once

#include "engine/engine.h"

class Sprite;

/// How the world map draws one biome: its paper, and the regions of ink drawings that it is strewn with.
class MapLand final : public Asset {
public:
    /// Drawings that go together, such as a mountain range.
    struct Region {
        void Describe(Fields& fields);

        std::vector<Sprite*> drawings;
        Color wash;         ///< Painted under them.
        float spacing = 0;  ///< The least distance between two of them.
    };
    /// Room that stays free of drawings: a stretch, widened by a radius.
    struct Clearing {
        Vec2 from;
        Vec2 to;
        float radius = 0;
    };

    void Describe(Fields& fields) override;
    /// Fills the sheet's rectangle; the same seed and clearings give the same land.
    void Ink(Ref<SceneObject> sheet, const std::vector<Clearing>& clearings, int seed) const;

    std::string biome;
    std::string nameTerm;
    Color paperColor;

private:
    std::vector<Region> m_Regions;
    std::vector<Sprite*> m_Landmarks;  ///< Each is drawn once, where there is room.
    std::vector<Sprite*> m_Details;    ///< Small marks for the gaps.
    Sprite* m_WashSprite = nullptr;
};
