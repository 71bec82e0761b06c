#pragma once

#include "campaign/scenarios/biome.h"
#include "engine/engine.h"

class Image;
class KM_MapNodeManager;
class KM_Node;
class Label;
class MapLand;
class ScrollView;

/// The sheet on which the sector is drawn: its land, its scrolling and the commander's marker.
class WorldMapView final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Fits the sheet to the nodes and inks the land around them.
    void Draw(KM_Biome::Biome biome, int seed);
    /// Scrolls to the node, then moves the marker there.
    Routine WalkTo(Ref<KM_Node> node);
    /// The same at once; it also shows which nodes lie behind, ahead and out of reach.
    void StandOn(Ref<KM_Node> node, const std::vector<Vec2>& passedCells);

private:
    float ScrollPositionFor(const KM_Node& node) const;

    Ref<KM_MapNodeManager> m_Nodes;
    Ref<ScrollView> m_Scroll;
    Ref<Image> m_Paper;
    Ref<Label> m_LandName;
    Ref<SceneObject> m_Scenery;
    Ref<SceneObject> charaObject;
    std::vector<MapLand*> m_Lands;  ///< The first serves the biomes that have none.
    float m_RoomAboveBoss = 0;
};
