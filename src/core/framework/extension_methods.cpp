/*
 * Helpers for bytes, scene objects, animators and text. JSON goes to bytes as its dumped text and
 * comes back through the parser, whose message becomes the exception's. `PlayState` uses
 * `GetObjectPath` to say in its error which object lacked the state.
 */
#include "core/framework/extension_methods.h"

#include <istream>
#include <iterator>

#include "engine/animation/animator.h"
#include "engine/data/json.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace ExtentionMethods {

std::vector<std::uint8_t> ToByteArray(const Json& object) {
    const std::string text = object.Dump();
    return {text.begin(), text.end()};
}

Json ToObject(const std::vector<std::uint8_t>& bytes) {
    std::string error;
    std::optional<Json> object = Json::Parse(std::string(bytes.begin(), bytes.end()), &error);
    if (!object) throw std::invalid_argument(error);
    return std::move(*object);
}

// Reads from the stream's current position to its end; stream buffer iterators do not skip white
// space, so binary data stays whole.
std::vector<std::uint8_t> ReadAllBytes(std::istream& reader) {
    return {std::istreambuf_iterator<char>(reader), std::istreambuf_iterator<char>()};
}

std::unique_ptr<Texture> ToTexture2D(RenderTexture& renderTexture) {
    Pixels pixels = renderTexture.ReadBack();
    for (Rgba& pixel : pixels.data) pixel.a = 255;
    return std::make_unique<Texture>(std::move(pixels));
}

// Climbs from the object to the root, putting each name in front. Without the root name, a root
// object itself gives an empty string.
std::string GetObjectPath(Ref<SceneObject> object, bool includeRootName) {
    std::string path;
    for (; object && (object->Parent() || includeRootName); object = object->Parent())
        path.insert(0, object->Name() + "/");
    return path;
}

bool PlayState(Ref<Animator> animator, const std::string& stateName, int layerIndex) {
    if (!animator) return false;
    // Any layer but 0 is refused before the state is looked up.
    if (layerIndex != 0 || !animator->HasState(stateName)) {
        Log::Error("State '{0}' not found on object: {1}", stateName, GetObjectPath(animator->Object(), true));
        return false;
    }
    animator->Play(stateName);
    return true;
}

void SetAlpha(Ref<Image> image, float alpha) {
    image->SetAlpha(alpha);
}

// The two tables are matched by position, so a new escape needs an entry at the same index in
// both. A single backslash at the very end is kept.
std::string UnescapeCharacters(std::string_view value) {
    constexpr std::string_view ESCAPED = "\\nrt";
    constexpr std::string_view MEANT = "\\\n\r\t";
    std::string text;
    for (size_t at = 0; at < value.size(); ++at) {
        if (value[at] != '\\' || at + 1 == value.size()) {
            text += value[at];
        } else if (const size_t known = ESCAPED.find(value[at + 1]); known != std::string_view::npos) {
            text += MEANT[known];
            // Skips the escaped character, so that the second backslash of a pair cannot begin
            // another escape.
            ++at;
        } else {
            Log::Error("Unexpected escape sequence: {}", value.substr(at, 2));
            // Adds only the backslash; the next pass adds the character after it, so an unknown
            // pair comes out unchanged.
            text += '\\';
        }
    }
    return text;
}

}  // namespace ExtentionMethods
