#pragma once

#include "engine/render/sprite.h"

/// Packs sprites into shared pages as they are first drawn; a large one gets a page to itself. When a group's pages are
/// full, the room of the sprites that have not been drawn lately goes to the new ones before another page is made.
/// Pages that have gone unseen for longest are dropped when memory runs over budget. A sprite that lost its place is
/// packed anew when next drawn.
class SpriteAtlas {
public:
    SpriteAtlas();
    ~SpriteAtlas();

    SpriteRegion RegionOf(Sprite& sprite, AtlasGroup group);
    /// Once everything that the frame shows has asked for its sprites, and before it is drawn: while memory runs over
    /// budget, drops the pages that the frame does not show, those unseen for longest first. So the pictures of the
    /// screen before make way before drawing the new one takes its memory.
    void Gathered();
    void EndFrame();

private:
    class Page;

    std::shared_ptr<AtlasPlacement> Pack(const Sprite& sprite, AtlasGroup group);
    std::shared_ptr<AtlasPlacement> Place(Pixels picture, TextureFilter filter, AtlasGroup group);
    std::shared_ptr<AtlasPlacement> PlaceInPages(const Pixels& picture, TextureFilter filter, AtlasGroup group);

    std::vector<std::unique_ptr<Page>> m_Pages;
    /// Counts the frames drawn.
    uint64_t m_Frame = 0;
};
