/*
 * Supplies sprites and textures by name from the baked index. The two registrations at the end
 * hand `Provide` to the asset system; it looks the name up in `PictureIndex`, creates the asset
 * and gives it its file, size and filter, and for sprites `ReadLayout` adds the layout.
 */
#include "engine/platform/files.h"
#include "engine/render/sprite.h"

#include <unordered_map>

namespace {

/// The entries of the baked "sprites.json", by name.
struct PictureIndex {
    std::unordered_map<std::string, Json> entries;

    // Without the file the index stays empty and `Provide` returns null for every name. If a key
    // appears twice, `emplace` keeps the first.
    PictureIndex() {
        const std::string path = Files::BakedFolder() + "/sprites.json";
        Json index = Files::Exists(path) ? Files::ReadAsset(path) : Json();
        for (Json::Member& member : index.Members()) {
            entries.emplace(std::move(member.key), std::move(member.value));
        }
    }
};

void ReadLayout(Sprite& sprite, const Json& entry) {
    const Json& border = entry["border"];
    sprite.pivot = {entry["pivot"][0].AsFloat(0.5f), entry["pivot"][1].AsFloat(0.5f)};
    sprite.border = {border[0].AsFloat(), border[1].AsFloat(), border[2].AsFloat(), border[3].AsFloat()};
    sprite.pixelsPerUnit = entry["pixelsPerUnit"].AsFloat(sprite.pixelsPerUnit);
}

template <class Picture>
Asset* Provide(const std::string& name) {
    const auto& entries = Service<PictureIndex>().entries;
    const auto found = entries.find(name);
    if (found == entries.end()) {
        return nullptr;
    }
    const Json& entry = found->second;
    Picture* picture = Assets::Create<Picture>(name);
    // Any filter other than "nearest" means linear.
    picture->SetSource(Files::BakedFolder() + "/" + entry["file"].AsString(), entry["width"].AsInt(),
                       entry["height"].AsInt(),
                       entry["filter"].AsString() == "nearest" ? TextureFilter::Nearest : TextureFilter::Linear);
    if constexpr (std::is_same_v<Picture, Sprite>) {
        ReadLayout(*picture, entry);
    }
    return picture;
}

}  // namespace

REGISTER_ASSET_PROVIDER(Sprite, Provide<Sprite>);
REGISTER_ASSET_PROVIDER(Texture, Provide<Texture>);
