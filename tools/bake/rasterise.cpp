// Draws SVG layers over one another into a PNG. The SVG reader has no filters or masks, so blur and clipping are here.
//
// Starting up takes longer than most pictures do, so it draws any number of them. Each is a line "WIDTH HEIGHT OUT.png"
// of the input, its layers and an empty line, and is answered with "done".
// A layer is one line: "BLUR MODE <svg ...>". MODE is "over", "inside" (only where the layers below
// have paint) or "erase". A contact sheet also has lines "0 paste X Y WIDTH HEIGHT FILE.png".

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Pixel = std::array<float, 4>;  // Premultiplied RGBA, 0..1.
constexpr int ALPHA = 3;

struct Picture {
    Picture(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h) {}
    int width;
    int height;
    std::vector<Pixel> pixels;
};

Surface Checked(SDL_Surface* surface) {
    if (!surface) {
        throw std::runtime_error(SDL_GetError());
    }
    return {surface, SDL_FreeSurface};
}

Uint8* BytesAt(const Surface& surface, int x, int y) {
    return static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
}

Pixel PixelAt(const Surface& surface, int x, int y) {
    const Uint8* bytes = BytesAt(surface, x, y);
    const float alpha = bytes[ALPHA] / 255.0f;
    const float scale = alpha / 255;
    return {bytes[0] * scale, bytes[1] * scale, bytes[2] * scale, alpha};
}

Picture Draw(const std::string& svg, int width, int height) {
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* loaded = IMG_LoadSizedSVG_RW(source, width, height);
    SDL_RWclose(source);
    const Surface surface = Checked(loaded);

    Picture picture(width, height);
    for (int y = 0; y < std::min(height, surface->h); ++y) {
        for (int x = 0; x < std::min(width, surface->w); ++x) {
            picture.pixels[y * width + x] = PixelAt(surface, x, y);
        }
    }
    return picture;
}

void BoxBlurLine(Pixel* first, int count, int stride, int radius) {
    std::vector<Pixel> line(count);
    for (int i = 0; i < count; ++i) {
        line[i] = first[i * stride];
    }
    Pixel sum{};
    for (int i = -2 * radius - 1; i < count; ++i) {
        const Pixel& entering = line[std::clamp(i + radius, 0, count - 1)];
        const Pixel& leaving = i < 0 ? Pixel{} : line[std::max(i - radius - 1, 0)];
        for (int c = 0; c < 4; ++c) {
            sum[c] += entering[c] - leaving[c];
            if (i >= 0) {
                first[i * stride][c] = sum[c] / (2 * radius + 1);
            }
        }
    }
}

/// Three box blurs come close to a Gaussian one whose deviation is the radius.
void Blur(Picture& picture, int radius) {
    for (int pass = 0; pass < 3 && radius > 0; ++pass) {
        for (int y = 0; y < picture.height; ++y) {
            BoxBlurLine(&picture.pixels[y * picture.width], picture.width, 1, radius);
        }
        for (int x = 0; x < picture.width; ++x) {
            BoxBlurLine(&picture.pixels[x], picture.height, picture.width, radius);
        }
    }
}

void Cover(Pixel& below, const Pixel& above, float share) {
    for (int c = 0; c < 4; ++c) {
        below[c] = above[c] * share + below[c] * (1 - above[ALPHA]);
    }
}

void Blend(Picture& picture, const Picture& layer, const std::string& mode) {
    const bool inside = mode == "inside";
    const bool erase = mode == "erase";
    for (size_t i = 0; i < picture.pixels.size(); ++i) {
        Pixel& below = picture.pixels[i];
        Cover(below, layer.pixels[i], erase ? 0 : inside ? below[ALPHA] : 1);
    }
}

Uint8 ToByte(float value) {
    return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f);
}

/// A clear pixel borrows its neighbours' colour, so that filtering draws no dark fringe around the shape.
Pixel ColourAt(const Picture& picture, int x, int y) {
    Pixel sum = picture.pixels[y * picture.width + x];
    if (ToByte(sum[ALPHA]) > 0) {
        return sum;
    }
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, picture.height - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, picture.width - 1); ++column) {
            for (int c = 0; c < 4; ++c) {
                sum[c] += picture.pixels[row * picture.width + column][c];
            }
        }
    }
    return sum;
}

void Save(const Picture& picture, const char* path) {
    const Surface surface =
        Checked(SDL_CreateRGBSurfaceWithFormat(0, picture.width, picture.height, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Pixel colour = ColourAt(picture, x, y);
            Uint8* bytes = BytesAt(surface, x, y);
            for (int c = 0; c < ALPHA; ++c) {
                bytes[c] = ToByte(colour[ALPHA]) > 0 ? ToByte(colour[c] / colour[ALPHA]) : 0;
            }
            bytes[ALPHA] = ToByte(picture.pixels[y * picture.width + x][ALPHA]);
        }
    }
    if (IMG_SavePNG(surface.get(), path) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
}

/// Averages a PNG into a rectangle of the picture; `placement` is "X Y WIDTH HEIGHT FILE".
void Paste(Picture& picture, const std::string& placement) {
    SDL_Rect area;
    std::string file;
    std::istringstream words(placement);
    std::getline(words >> area.x >> area.y >> area.w >> area.h >> std::ws, file);
    const Surface png =
        Checked(SDL_ConvertSurfaceFormat(Checked(IMG_Load(file.c_str())).get(), SDL_PIXELFORMAT_RGBA32, 0));
    constexpr int SAMPLES = 4;
    for (int y = 0; y < std::min(area.h, picture.height - area.y); ++y) {
        for (int x = 0; x < std::min(area.w, picture.width - area.x); ++x) {
            Pixel sum{};
            for (int i = 0; i < SAMPLES * SAMPLES; ++i) {
                const Pixel sample = PixelAt(png, (x * SAMPLES + i % SAMPLES) * png->w / (area.w * SAMPLES),
                                             (y * SAMPLES + i / SAMPLES) * png->h / (area.h * SAMPLES));
                for (int c = 0; c < 4; ++c) {
                    sum[c] += sample[c] / (SAMPLES * SAMPLES);
                }
            }
            Cover(picture.pixels[(area.y + y) * picture.width + area.x + x], sum, 1);
        }
    }
}

/// Draws the layers up to the next empty line.
void DrawLayers(Picture& picture) {
    std::string line;
    while (std::getline(std::cin, line) && !line.empty()) {
        int blur = 0;
        std::string mode;
        std::string content;
        std::istringstream words(line);
        std::getline(words >> blur >> mode >> std::ws, content);
        if (mode == "paste") {
            Paste(picture, content);
            continue;
        }
        Picture layer = Draw(content, picture.width, picture.height);
        Blur(layer, blur);
        Blend(picture, layer, mode);
    }
}

}  // namespace

int main() {
    std::ios::sync_with_stdio(false);
    try {
        int width = 0;
        int height = 0;
        std::string file;
        while (std::getline(std::cin >> width >> height >> std::ws, file)) {
            Picture picture(width, height);
            DrawLayers(picture);
            Save(picture, file.c_str());
            std::cout << "done" << std::endl;
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
