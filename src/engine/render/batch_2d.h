#pragma once

#include "engine/render/paint.h"

#include <memory>
#include <optional>
#include <span>

/// Records what is drawn over the cameras' picture: screen pixels from the bottom left, later over earlier. Shapes that
/// share a texture are drawn together where that changes nothing. Textures must live until the frame is drawn.
class Batch2D {
public:
    Batch2D();
    ~Batch2D();

    /// Cuts whatever is added from now on to a rectangle; `std::nullopt` lifts it.
    void SetClip(const std::optional<Rect>& clip);
    /// Four vertices a quad, in order around it.
    void AddQuads(std::span<const Vertex2D> vertices, const Paint& paint);
    /// Three vertices a triangle, in either winding.
    void AddTriangles(std::span<const Vertex2D> vertices, const Paint& paint);

private:
    friend class Renderer;
    struct State;

    void Add(std::span<const Vertex2D> vertices, int corners, const Paint& paint);
    void Clear(Vec2 screenSize);
    /// Sums up everything added since `Clear`, texels of the textures too: equal sums draw equal pictures.
    uint64_t Signature() const;
    /// Into the bound framebuffer, of the screen's size. `beneath` sums up the picture that it is drawn over, when
    /// that is known to be the same in every frame with the same sum; none when it may change unseen.
    void Draw(std::optional<uint64_t> beneath);
    /// How many layers from the bottom have looked the same for long enough to be kept, over the same picture.
    size_t StandingStill(std::optional<uint64_t> beneath);

    std::unique_ptr<State> m_State;
};
