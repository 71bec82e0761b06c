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
    void Draw();

    std::unique_ptr<State> m_State;
};
