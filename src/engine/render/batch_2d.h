#pragma once

#include "engine/render/paint.h"

#include <memory>
#include <optional>
#include <span>

/// Records what is drawn over the cameras' picture: screen pixels from the bottom left, later over earlier. Shapes that
/// share a texture are drawn together where that changes nothing. Textures must live until the frame is drawn.
class Batch2D {
public:
    /// The screen is compared with the last frame in squares of this many pixels.
    static constexpr int kTileSide = 32;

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
    /// The parts of the screen, in whole tiles and apart from one another, where this batch may paint other pixels
    /// than the batch last compared did; the texels of the textures count as they are now. Remembers this batch for
    /// the next comparison.
    std::vector<Rect> Changes();
    void Draw();
    /// Draws only what falls inside the rectangles, which must not overlap: exactly the pixels that `Draw` paints
    /// there.
    void Draw(std::span<const Rect> within);
    /// Over a world that moves, only the shapes from the first large one on are kept apart in a picture of their own;
    /// those before it are small and cheap to draw again, and among them lie the bars that follow figures in the world.
    /// Call it before `Changes`, which then compares only the shapes kept apart, as do `Painted` and `DrawApart`.
    void KeepApartFromFirstLarge();
    /// The parts of the screen, in whole tiles and apart from one another, where the shapes kept apart paint anything.
    std::vector<Rect> Painted();
    /// Draws the shapes kept apart into a picture of their own without depth, each over those before, only inside the
    /// rectangles, which must not overlap and be clear.
    void DrawApart(std::span<const Rect> within);
    /// Draws the shapes before those kept apart straight onto the screen: with the picture of the others laid over
    /// them, the screen then looks as `Draw` would have made it.
    void DrawLeading();

    std::unique_ptr<State> m_State;
};
