#pragma once

#include "engine/render/sprite.h"

/// Packs sprites into shared pages as they are first drawn; a large one gets a page to itself. Pages that have gone
/// unseen for longest are dropped when memory runs over budget, and their sprites are packed anew when next drawn.
class SpriteAtlas {
public:
    SpriteAtlas();
    ~SpriteAtlas();

    SpriteRegion RegionOf(Sprite& sprite, AtlasGroup group);
    void EndFrame();

private:
    class Page;

    std::shared_ptr<SpriteRegion> Pack(const Sprite& sprite, AtlasGroup group);
    std::shared_ptr<SpriteRegion> Place(Pixels picture, TextureFilter filter, AtlasGroup group);

    std::vector<std::unique_ptr<Page>> m_Pages;
};
