/*
 * Turns PNG bytes into Pixels and back through SDL_image. Pixels keep their bottom row first while
 * PNG files and SDL surfaces start at the top, so both directions reverse the rows. Bad input to
 * DecodePng gives nullopt, whereas a failure in EncodePng throws.
 */
#include "engine/render/pixels.h"

#include <SDL_image.h>
#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

/// Checked before decoding, so that a tiny file cannot ask for gigabytes.
bool HeaderFits(std::string_view bytes, int maxSide) {
    // The length is given because the zeros inside would end the string early. The width and
    // height follow it, so at least 16 + 8 bytes are needed.
    constexpr std::string_view kStart("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    uint32_t sides[2];
    if (bytes.size() < kStart.size() + sizeof(sides) || bytes.size() > INT_MAX || !bytes.starts_with(kStart)) {
        return false;
    }
    std::memcpy(sides, bytes.data() + kStart.size(), sizeof(sides));
    return std::max(SDL_SwapBE32(sides[0]), SDL_SwapBE32(sides[1])) <= static_cast<uint32_t>(maxSide);
}

// SDL expects the number of items written, not of bytes.
size_t AppendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}

}  // namespace

Pixels Pixels::Flipped() const {
    Pixels flipped(width, height);
    for (int y = 0; y < height; ++y) {
        std::copy_n(&At(0, y), width, &flipped.At(0, height - 1 - y));
    }
    return flipped;
}

std::optional<Pixels> DecodePng(std::string_view bytes, int maxSide) {
    if (!HeaderFits(bytes, maxSide)) {
        return std::nullopt;
    }
    // The 1 hands the stream to SDL_image to free.
    Surface surface(IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, "PNG"),
                    SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The conversion reads the old surface before reset frees it; if it fails, the null is
        // caught below.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) {
        return std::nullopt;
    }
    Pixels pixels(surface->w, surface->h);
    for (int y = 0; y < pixels.height; ++y) {
        // Rows are `pitch` bytes apart, which may be more than the pixels fill.
        const char* row = static_cast<const char*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
        std::memcpy(&pixels.At(0, pixels.height - 1 - y), row, pixels.width * sizeof(Rgba));
    }
    return pixels;
}

std::string EncodePng(const Pixels& pixels) {
    // The surface borrows this memory, so it has to be declared first and thereby destroyed last.
    Pixels topDown = pixels.Flipped();
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(topDown.data.data(), pixels.width, pixels.height, 32,
                                                             pixels.width * sizeof(Rgba), SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    std::string bytes;
    SDL_RWops stream{};
    stream.write = AppendToString;
    stream.hidden.unknown.data1 = &bytes;
    // The 0 leaves the stream open, as it lives on the stack and has no close function.
    if (pixels.data.empty() || !surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) {
        throw std::runtime_error(std::string("Cannot encode a picture: ") + SDL_GetError());
    }
    return bytes;
}
