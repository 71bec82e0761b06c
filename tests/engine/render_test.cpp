/*
 * Checks pictures, meshes, cameras, the overlay and post effects, mostly by drawing a frame and
 * reading single pixels back. The Drawing fixture sets up a screen of 100 pixels on which a world
 * unit is ten pixels and the world's origin is pixel (50, 50), with y going up. Tests build a
 * scene or set the renderer's drawOverlay, then draw with DrawFrame, with DrawFrameIfChanged,
 * which tells whether it drew, or with Screenshot. Draw calls, redrawn tiles and heap figures show
 * how a picture came about, which its pixels cannot. Overlay functions refer to a test's locals,
 * so changing a local changes the next frame.
 */
#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/ground_picture.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/post_effects.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/painter.h"
#include "support/engine_test.h"

#include <malloc.h>

namespace {

constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255},
    kWhite{255, 255, 255, 255};

using WithoutContext = EngineTest;

TEST(Png, SurvivesARoundTripAndRefusesBadFiles) {
    Pixels picture(3, 2, kBlue);
    // A partly clear texel: its colour must come back as it went in, not weakened by its alpha.
    picture.At(2, 0) = {10, 20, 30, 40};
    const std::string bytes = EncodePng(picture);
    EXPECT_EQ(DecodePng(bytes).value().data, picture.data);

    EXPECT_FALSE(DecodePng(bytes, 2));
    // A PNG's signature and header chunk take 33 bytes, so these 45 still tell the size and break
    // off in what follows.
    EXPECT_FALSE(DecodePng(bytes.substr(0, 45)));
    EXPECT_FALSE(DecodePng("GIF89a, and then some more bytes"));
    EXPECT_FALSE(DecodePng(""));
}

TEST_F(WithoutContext, ScreenPointsAndRaysAgree) {
    const Ref<Camera> camera =
        Make(R"({"position": [3, 9, -7], "rotation": [40, 30, 0], "components": {"Camera": {}}})")
            ->GetComponent<Camera>();
    // In the camera's own space: 2 to the right, 1 up and 12 ahead. Either projection must thus
    // put it right of and above the middle, at depth 12.
    const Vec3 point = camera->Object()->TransformPoint({2, 1, 12});
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const Vec3 onScreen = camera->WorldToScreenPoint(point);
        EXPECT_GT(onScreen.x, Screen::Width() / 2);
        EXPECT_GT(onScreen.y, Screen::Height() / 2);
        EXPECT_NEAR(onScreen.z, 12, 0.001);
        const Ray ray = camera->ScreenPointToRay(onScreen);
        // The ray starts from the screen point just found, so at the point's own distance it has
        // to run through the point again.
        EXPECT_LT(Distance(ray.At(Distance(ray.origin, point)), point), 0.001);
    }
}

TEST_F(WithoutContext, PrimitivesStandOnTheirOriginAndFaceOutwards) {
    for (const MeshShape shape :
         {MeshShape::Box, MeshShape::Cylinder, MeshShape::Cone, MeshShape::Sphere, MeshShape::Prism}) {
        SCOPED_TRACE(EnumName(shape));
        Mesh mesh;
        mesh.parts = {{.shape = shape, .size = {2, 4, 2}}};
        EXPECT_NEAR(mesh.LocalBounds().Min().y, 0, 0.001);
        EXPECT_NEAR(mesh.LocalBounds().Max().y, 4, 0.001);
        for (size_t i = 0; i < mesh.Data().positions.size(); ++i) {
            // The point (0, 1, 0) lies inside each of these convex shapes, so a normal that faces
            // outwards has a positive product with the way from there to its vertex. A face turned
            // inside out gives a negative one.
            EXPECT_GT(glm::dot(mesh.Data().normals[i], mesh.Data().positions[i] - Vec3(0, 1, 0)), 0);
        }
    }
    EXPECT_THROW(Mesh({.positions = {Vec3(0)}, .triangles = {0, 0, 1}}), std::invalid_argument);
}

TEST_F(WithoutContext, ACopyNeverPointsAtWhatTheOriginalOwns) {
    const Ref<MeshRenderer> original = SceneObject::Create("Dome")->AddComponent<MeshRenderer>();
    Material* shared = original->material = Assets::Create<Material>();
    // From here on the original has a material and a mesh of its own, which a copy must not point
    // at, as it may outlive the original. The copy goes back to the shared material, where _Slice
    // was not set, and gets no mesh at all.
    original->OwnMaterial().SetFloat("_Slice", 1);
    original->SetMeshData({});

    const Ref<MeshRenderer> copy = Instantiate(original);
    EXPECT_EQ(copy->material, shared);
    EXPECT_EQ(copy->mesh, nullptr);
    EXPECT_EQ(shared->GetFloat("_Slice"), 0);
}

TEST_F(WithoutContext, AnEffectEmitsWhatItOwesThenSwitchesItselfOff) {
    const Ref<ParticleEmitter> emitter = Make(R"({"components": {"ParticleEmitter":
        {"burst": 5, "rate": 21, "duration": 0.5, "delay": 0.2, "lifetime": [1, 1], "deactivateWhenDone": true}}})")
                                             ->GetComponent<ParticleEmitter>();
    // The second use must count its delay and its particles from the start, with nothing carried
    // over from the first.
    for (int use = 0; use < 2; ++use) {
        emitter->SetActive(true);
        StepSeconds(0.1f);
        EXPECT_EQ(emitter->ParticleCount(), 0);
        StepSeconds(0.9f);
        // A burst of 5, and 21 a second for 0.5 seconds, which is 10.5 and gives 10 whole ones:
        // 15. They are born from 0.2 to 0.7 and live for 1, so at 1.0 none has died, and at 2.0
        // all have.
        EXPECT_EQ(emitter->ParticleCount(), 15);
        StepSeconds(1);
        EXPECT_FALSE(emitter->IsActive());
    }
}

/// A 100-pixel screen whose camera sees from -5 to 5 in x and y.
class Drawing : public EngineTest {
protected:
    /// A frame with meshes draws in the solids that stood still; its picture then goes onto the screen by a plain
    /// copy, which takes no draw call.
    static constexpr int kCopies = 1;

    Drawing() {
        options.display = ApplicationOptions::Display::Offscreen;
        options.size = {100, 100};
    }

    void SetUp() override {
        EngineTest::SetUp();
        camera = Make(R"({"position": [0, 0, -10], "components": {"Camera": {"orthographic": true}}})")
                     ->GetComponent<Camera>();
    }

    /// Four units wide.
    Ref<SpriteRenderer> AddSprite(Pixels picture, Vec3 position, Ref<SceneObject> parent = {}) {
        // Renderers are given plain pointers to sprites, so each sprite has its own allocation,
        // which stays in place when the vector grows.
        sprites.push_back(std::make_unique<Sprite>(std::move(picture)));
        // A picture of 8 texels gets 2 to the unit and one of 64 gets 16, so both span 4 units, or
        // 40 pixels of the screen.
        sprites.back()->pixelsPerUnit = sprites.back()->Size().x / 4;
        const Ref<SpriteRenderer> renderer = SceneObject::Create("Sprite", parent)->AddComponent<SpriteRenderer>();
        renderer->sprite = sprites.back().get();
        renderer->SetPosition(position);
        return renderer;
    }

    // The square has two corners on the screen's diagonal, so from and to are pixels in x and y
    // alike. Without a texture it comes out white.
    static void AddSquare(Batch2D& batch, float from, float to, Texture* texture) {
        const Vertex2D corners[] = {
            {{from, from}, {0, 0}}, {{from, to}, {0, 1}}, {{to, to}, {1, 1}}, {{to, from}, {1, 0}}};
        batch.AddQuads(corners, {.texture = texture});
    }

    // Draws the whole frame anew, while Screenshot(true) draws only what changed. Tests compare
    // the two to show that partial drawing loses nothing.
    static Pixels Shot() { return Service<Renderer>().Screenshot(); }

    Ref<Camera> camera;
    std::vector<std::unique_ptr<Sprite>> sprites;
};

TEST_F(Drawing, SpritesStandUprightAndShowFlashAndOutline) {
    Pixels picture(16, 16, kRed);
    // Rows count from the bottom, in the picture as on the screen: the first eight, green, have to
    // show at y 35 and the red ones at 65.
    std::fill_n(picture.data.begin(), 16 * 8, kGreen);
    const Ref<SpriteRenderer> sprite = AddSprite(picture, Vec3(0));
    EXPECT_EQ(Shot().At(50, 65), kRed);
    EXPECT_EQ(Shot().At(50, 35), kGreen);
    // The sprite ends at pixel 70, so 72 is background until the outline reaches over it.
    EXPECT_EQ(Shot().At(72, 50), kBlack);

    sprite->flashColor = Color::White();
    sprite->outlineColor = {0, 0, 1, 1};
    sprite->outlineWidth = 0.5f;
    EXPECT_EQ(Shot().At(50, 65), kWhite);
    EXPECT_EQ(Shot().At(72, 50), kBlue);
}

TEST_F(Drawing, ASpriteIsShadedOnlyWhereItIsNotClear) {
    // A red square of 16 texels amid a clear picture of 64, four units wide.
    Pixels picture(64, 64);
    for (int y = 24; y < 40; ++y) std::fill_n(&picture.At(24, y), 16, kRed);
    const Ref<SpriteRenderer> sprite = AddSprite(picture, Vec3(0));
    const Pixels shot = Shot();
    EXPECT_EQ(shot.At(50, 50), kRed);
    // Red spans 16 of 64 texels and so 10 of 40 pixels, from 45 to 55: this is its first corner,
    // which trimming must not cut.
    EXPECT_EQ(shot.At(45, 45), kRed);
    EXPECT_EQ(shot.At(60, 50), kBlack);
    const SpriteRegion region = sprite->sprite->Region(AtlasGroup::World);
    // The part shown is the red square with four texels to spare on each side: 24 - 4 = 20 and 40
    // + 4 = 44.
    EXPECT_EQ(region.shownMin, Vec2(20.f / 64));
    EXPECT_EQ(region.shownMax, Vec2(44.f / 64));
}

TEST_F(Drawing, ABakedTextureLeavesItsPictureToTheGpuYetKeepsEveryEdit) {
    const std::string file = Files::DataFolder() + "/red.png";
    ASSERT_TRUE(Files::Write(file, EncodePng(Pixels(2, 2, kRed))));
    Texture texture;
    texture.SetSource(file, 2, 2, TextureFilter::Nearest);
    Service<Renderer>().drawOverlay = [&](Batch2D& batch) { AddSquare(batch, 0, 100, &texture); };
    EXPECT_EQ(Shot().At(25, 25), kRed);
    EXPECT_EQ(texture.ReadPixels().At(1, 1), kRed);

    texture.Upload(0, 0, 1, 1, &kGreen);
    EXPECT_EQ(Shot().At(25, 25), kGreen);
    // The second edit comes after the first was drawn. Were the picture made again from its file,
    // or from the last upload alone, the first green texel would be gone.
    texture.Upload(1, 1, 1, 1, &kGreen);
    const Pixels shot = Shot();
    EXPECT_EQ(shot.At(25, 25), kGreen);
    EXPECT_EQ(shot.At(75, 75), kGreen);
    EXPECT_EQ(shot.At(75, 25), kRed);
}

TEST_F(Drawing, OrderCountsBeforeDistanceExceptBetweenGroups) {
    const Ref<SceneObject> farFigure = Make(R"({"position": [0, 0, 5]})");
    AddSprite(Pixels(8, 8, kRed), {0, 0, 5}, farFigure)->order = 3;
    AddSprite(Pixels(8, 8, kGreen), Vec3(0));
    EXPECT_EQ(Shot().At(50, 50), kRed);
    // Order 3 won over the nearer sprite above. A group keeps its members' orders to itself, so
    // now the whole group is sorted by its distance and the nearer green sprite covers it.
    farFigure->AddComponent<SortingGroup>();
    EXPECT_EQ(Shot().At(50, 50), kGreen);
}

TEST_F(Drawing, ACrowdOfSpritesAndPropsTakesFewDrawCalls) {
    Mesh rock;
    rock.parts = {{.shape = MeshShape::Sphere}};
    for (int i = 0; i < 200; ++i) {
        AddSprite(Pixels(64, 64, kRed), {0, 0, i * 0.1f});
        SceneObject::Create("Rock")->AddComponent<MeshRenderer>()->mesh = &rock;
    }
    Shot();
    // The call count below is that of this second frame. Each sprite has a picture of its own, so
    // sharing a call takes a common atlas page; the rocks share one mesh. That leaves one call for
    // the sprites and one for the rocks.
    Shot();
    EXPECT_EQ(Service<Renderer>().DrawCalls(), 2 + kCopies);
}

TEST_F(Drawing, AMeshWithSectionsDrawsOnlyThemEachByItself) {
    MeshData twoSquares;
    for (const float left : {-4.f, 1.f}) {
        const int first = Count(twoSquares.positions);
        twoSquares.positions.insert(twoSquares.positions.end(),
                                    {{left, -2, 0}, {left, 2, 0}, {left + 3, 2, 0}, {left + 3, -2, 0}});
        twoSquares.triangles.insert(twoSquares.triangles.end(),
                                    {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    // A section gives its first triangle and their number: the first square is triangles 0 and 1.
    // The second square, 2 and 3, belongs to no section yet and so stays undrawn.
    twoSquares.sections = {{0, 2, "ONE"}};
    const Ref<MeshRenderer> squares = SceneObject::Create("Squares")->AddComponent<MeshRenderer>();
    squares->SetMeshData(twoSquares);
    squares->OwnMaterial().shader = "unlit";
    squares->OwnMaterial().twoSided = true;
    squares->castShadows = false;
    Pixels shot = Shot();
    EXPECT_EQ(shot.At(25, 50), kWhite);
    EXPECT_EQ(shot.At(75, 50), kBlack);
    EXPECT_EQ(Service<Renderer>().DrawCalls(), 1 + kCopies);

    twoSquares.sections.push_back({2, 2, "TWO"});
    squares->SetMeshData(twoSquares);
    shot = Shot();
    EXPECT_EQ(shot.At(75, 50), kWhite);
    EXPECT_EQ(Service<Renderer>().DrawCalls(), 2 + kCopies);
    // It asks for triangles 3 and 4, but the mesh ends with 3.
    twoSquares.sections.push_back({3, 2, "THREE"});
    EXPECT_THROW(squares->SetMeshData(twoSquares), std::invalid_argument);
}

TEST_F(Drawing, AGroundPictureShowsTheTopsOfAMeshSeenFromAbove) {
    // A red top over a green underside, which comes later and must not cover it.
    MeshData ground;
    ground.positions = {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}};
    ground.positions.insert(ground.positions.end(), ground.positions.begin(), ground.positions.end());
    ground.colors = {4, Color{1, 0, 0, 1}};
    ground.colors.resize(8, Color{0, 1, 0, 1});
    // The second pair uses the same places in the opposite winding, so it faces down and must be
    // left out of a view from above.
    ground.triangles = {0, 1, 2, 0, 2, 3, 4, 6, 5, 4, 7, 6};
    Material unlit;
    unlit.shader = "unlit";
    GroundPicture picture(8, 8);
    picture.Paint(ground, unlit, Vec2(0), Vec2(10));
    Service<Renderer>().drawOverlay = [&](Batch2D& batch) { AddSquare(batch, 0, 100, &picture); };
    EXPECT_EQ(Shot().At(50, 50), kRed);
}

TEST_F(Drawing, SpritesDroppedFromTheAtlasComeBack) {
    const Ref<SpriteRenderer> small = AddSprite(Pixels(8, 8, kGreen), Vec3(0));
    Shot();
    small->SetActive(false);
    const Ref<SpriteRenderer> huge = AddSprite(Pixels(4096, 3200, kRed), Vec3(0));
    EXPECT_EQ(Shot().At(50, 50), kRed);
    huge->SetActive(false);
    small->SetActive(true);
    EXPECT_EQ(Shot().At(50, 50), kGreen);
}

TEST_F(Drawing, PicturesNoLongerDrawnGiveTheirRoomToNewOnesBeforeAnotherPageIsMade) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizers keep a heap of their own, which these figures do not show";
#endif
    // Nine pictures of 512 texels fill a page, which with its smaller levels takes 22 MB.
    constexpr int kOnAPage = 9;
    const auto screen = [&](Rgba color) {
        std::vector<Ref<SpriteRenderer>> shown;
        for (int i = 0; i < kOnAPage; ++i) shown.push_back(AddSprite(Pixels(512, 512, color), Vec3(0)));
        return shown;
    };
    const std::vector<Ref<SpriteRenderer>> first = screen(kRed), second = screen(kGreen);
    const auto show = [](const std::vector<Ref<SpriteRenderer>>& sprites, bool shown) {
        for (const Ref<SpriteRenderer>& sprite : sprites) sprite->SetActive(shown);
    };
    // Hidden before the first frame, so that only the first nine are packed and fill the page by
    // themselves.
    show(second, false);
    EXPECT_EQ(Shot().At(50, 50), kRed);
    const Texture* page = first.front()->sprite->Region(AtlasGroup::World).texture;

    // What the last frame showed may still be on screen, so the pictures of the first screen keep their place for it.
    show(first, false);
    // The first of these two frames still spares what the one before it showed; only after that
    // may the room of the nine be given away.
    Shot();
    Shot();
    const auto inUse = [] {
        const struct mallinfo2 heap = mallinfo2();
        // Blocks from the ordinary heap count in uordblks and those mapped straight from the
        // system in hblkhd. A large block may be in either, so the sum is needed.
        return heap.uordblks + heap.hblkhd;
    };
    const size_t before = inUse();
    show(second, true);
    EXPECT_EQ(Shot().At(50, 50), kGreen);
    // Another page would add 22 MB, so a limit of 4 tells the two cases apart and leaves room for
    // small things.
    EXPECT_LT(inUse(), before + (4 << 20));
    for (const Ref<SpriteRenderer>& sprite : second) EXPECT_EQ(sprite->sprite->Region(AtlasGroup::World).texture, page);

    // A picture that lost its place is packed anew; those the frame before showed keep theirs.
    first.back()->SetActive(true);
    EXPECT_EQ(Shot().At(50, 50), kRed);
    EXPECT_NE(first.back()->sprite->Region(AtlasGroup::World).texture, page);
    EXPECT_EQ(second.front()->sprite->Region(AtlasGroup::World).texture, page);
}

TEST_F(Drawing, TheOverlayJoinsShapesOnlyWhereThatChangesNothing) {
    Texture red(Pixels(1, 1, kRed)), green(Pixels(1, 1, kGreen));
    Service<Renderer>().drawOverlay = [&](Batch2D& batch) {
        AddSquare(batch, 0, 20, &red);
        AddSquare(batch, 10, 30, &green);
        AddSquare(batch, 40, 50, &red);
        // It overlaps the green square from 25 to 30, so it has to come after it and cannot join
        // the first red one. The red square at 40 touches nothing and is free to share a call,
        // hence four calls for five squares.
        AddSquare(batch, 25, 35, &red);
        // Cuts the last square, which goes from 55 to 90, down to pixels 60 to 70.
        batch.SetClip(Rect{60, 60, 10, 10});
        AddSquare(batch, 55, 90, nullptr);
    };
    const Pixels shot = Shot();
    EXPECT_EQ(shot.At(15, 15), kGreen);
    EXPECT_EQ(shot.At(27, 27), kRed);
    EXPECT_EQ(shot.At(65, 65), kWhite);
    EXPECT_EQ(shot.At(75, 75), kBlack);
    EXPECT_EQ(Service<Renderer>().DrawCalls(), 4);
}

TEST_F(Drawing, AStillInterfaceIsNotDrawnAgain) {
    Renderer& renderer = Service<Renderer>();
    Texture picture(Pixels(2, 2, kRed));
    float to = 20;
    renderer.drawOverlay = [&](Batch2D& batch) { AddSquare(batch, 0, to, &picture); };
    EXPECT_TRUE(renderer.DrawFrameIfChanged());
    EXPECT_FALSE(renderer.DrawFrameIfChanged());

    to = 30;
    EXPECT_TRUE(renderer.DrawFrameIfChanged());
    EXPECT_FALSE(renderer.DrawFrameIfChanged());
    const Rgba blue[] = {kBlue};
    // The corners and the texture stay the same and only a texel differs, so comparing shapes
    // alone would miss this change.
    picture.Upload(0, 0, 1, 1, blue);
    EXPECT_TRUE(renderer.DrawFrameIfChanged());
    camera->background = {0, 1, 0, 1};
    EXPECT_TRUE(renderer.DrawFrameIfChanged());

    // Even a still picture is drawn now and then, in case the window lost it.
    int drawn = 0;
    for (int frame = 0; frame < 100; ++frame) {
        drawn += renderer.DrawFrameIfChanged();
    }
    // Two to five in 100 frames is about one in 20 to 50, so nearly all still frames are spared.
    EXPECT_GE(drawn, 2);
    EXPECT_LE(drawn, 5);

    // Anything in the world may move unseen, so such frames are always drawn.
    AddSprite(Pixels(8, 8, kGreen), {0, 0, 0});
    EXPECT_TRUE(renderer.DrawFrameIfChanged());
    EXPECT_TRUE(renderer.DrawFrameIfChanged());
}

TEST_F(Drawing, OnlyTheTilesThatAChangeTouchedAreDrawnAgainAndTheyMatchAWholeFrame) {
    Renderer& renderer = Service<Renderer>();
    Texture red(Pixels(1, 1, kRed)), green(Pixels(1, 1, kGreen));
    float from = 4;
    renderer.drawOverlay = [&](Batch2D& batch) {
        AddSquare(batch, 0, 100, &red);
        AddSquare(batch, from, from + 10, &green);
        AddSquare(batch, 70, 90, nullptr);
    };
    EXPECT_TRUE(renderer.DrawFrameIfChanged());
    EXPECT_FALSE(renderer.DrawFrameIfChanged());

    // From the first tile to the second of the second row, under the white square's tiles.
    from = 40;
    const Pixels partly = Service<Renderer>().Screenshot(true);
    // Tiles are 32 pixels a side. The square left 4 to 14, which must be cleared, for 40 to 50:
    // that is the tiles from 0 and from 32. The white square, from 70 on, lies in neither.
    EXPECT_EQ(renderer.Redrawn(), (std::vector<Rect>{{0, 0, 32, 32}, {32, 32, 32, 32}}));
    EXPECT_EQ(partly.At(8, 8), kRed);
    EXPECT_EQ(partly.At(45, 45), kGreen);
    EXPECT_EQ(partly.At(80, 80), kWhite);
    EXPECT_EQ(Shot().data, partly.data);

    // A change of texels counts too, and a frame drawn whole draws everything.
    const Rgba blue[] = {kBlue};
    green.Upload(0, 0, 1, 1, blue);
    EXPECT_TRUE(renderer.DrawFrameIfChanged());
    EXPECT_EQ(renderer.Redrawn(), (std::vector<Rect>{{32, 32, 32, 32}}));
    Shot();
    EXPECT_EQ(renderer.Redrawn(), (std::vector<Rect>{{0, 0, 100, 100}}));
}

TEST_F(Drawing, AnInterfaceOverAMovingWorldIsKeptApartYetEveryChangeShows) {
    Renderer& renderer = Service<Renderer>();
    const Ref<SpriteRenderer> figure = AddSprite(Pixels(8, 8, kRed), Vec3(0));
    renderer.DrawFrame();
    const int worldCalls = renderer.DrawCalls();
    const Pixels world = Shot();

    // A small square that leads and is drawn straight onto the world, then what is kept apart: a large veil over the
    // figure, a square over it that moves and a white one that stands.
    Texture green(Pixels(1, 1, kGreen)), blue(Pixels(1, 1, kBlue)), red(Pixels(1, 1, kRed));
    float lead = 4, late = 24;
    renderer.drawOverlay = [&](Batch2D& batch) {
        AddSquare(batch, lead, lead + 10, &blue);
        const Color veil{1, 1, 1, 0.5f};
        const Vertex2D corners[] = {
            {{20, 20}, {0, 0}, veil}, {{20, 84}, {0, 1}, veil}, {{84, 84}, {1, 1}, veil}, {{84, 20}, {1, 0}, veil}};
        batch.AddQuads(corners, {.texture = &green});
        AddSquare(batch, late, late + 8, &red);
        AddSquare(batch, 86, 96, nullptr);
    };
    renderer.DrawFrame();
    // In the first frame with the interface each of its four shapes takes a call.
    EXPECT_EQ(renderer.DrawCalls(), worldCalls + 4);
    // Once kept, what did not change is only laid over the world, in one pass.
    EXPECT_TRUE(renderer.DrawFrameIfChanged());
    EXPECT_TRUE(renderer.DrawFrameIfChanged());
    // One call for the leading square and one that lays down the kept picture with the other
    // three.
    EXPECT_EQ(renderer.DrawCalls(), worldCalls + 2);
    const Pixels kept = Shot();
    // Half of the veil's green over the figure's red, as if drawn straight onto the world.
    EXPECT_EQ(world.At(50, 50), kRed);
    // The veil's alpha is 0.5, so the pixel gets about 128 of its green and 128 of the red
    // beneath. Were the alpha applied twice, once when the veil is kept and once when it is laid
    // down, there would be less green.
    EXPECT_NEAR(kept.At(50, 50).r, 128, 1);
    EXPECT_NEAR(kept.At(50, 50).g, 128, 1);
    EXPECT_EQ(kept.At(50, 50).b, 0);
    EXPECT_EQ(kept.At(8, 8), kBlue);
    EXPECT_EQ(kept.At(28, 28), kRed);
    EXPECT_EQ(kept.At(90, 90), kWhite);

    // Squares that move on either side, texels that change and a world that moves under a still interface all show,
    // and drawing only what changed gives the picture of a frame drawn whole.
    lead = 40;
    late = 70;
    Pixels partly = renderer.Screenshot(true);
    EXPECT_EQ(partly.At(8, 8), world.At(8, 8));
    EXPECT_NEAR(partly.At(45, 45).b, 128, 1);
    EXPECT_EQ(partly.At(74, 74), kRed);
    EXPECT_EQ(Shot().data, partly.data);

    const Rgba redTexel[] = {kRed};
    green.Upload(0, 0, 1, 1, redTexel);
    partly = renderer.Screenshot(true);
    EXPECT_EQ(partly.At(50, 50), kRed);
    EXPECT_EQ(Shot().data, partly.data);

    // The figure leaves the camera's view, so half of the veil's red over black remains: 128.
    figure->SetPosition({100, 0, 0});
    partly = renderer.Screenshot(true);
    EXPECT_EQ(partly.At(90, 90), kWhite);
    EXPECT_NEAR(partly.At(50, 50).r, 128, 1);
    EXPECT_EQ(Shot().data, partly.data);
}

TEST_F(Drawing, WhatASolidShapeHidesNeverCountsAsAChange) {
    Renderer& renderer = Service<Renderer>();
    Texture red(Pixels(1, 1, kRed)), blue(Pixels(1, 1, kBlue));
    float from = 4;
    Paint cover{.texture = &blue};
    float coverAlpha = 1;
    renderer.drawOverlay = [&](Batch2D& batch) {
        AddSquare(batch, from, from + 10, &red);
        const Vertex2D corners[] = {{{0, 0}, {0, 0}, {1, 1, 1, coverAlpha}},
                                    {{0, 100}, {0, 1}, {1, 1, 1, coverAlpha}},
                                    {{100, 100}, {1, 1}, {1, 1, 1, coverAlpha}},
                                    {{100, 0}, {1, 0}, {1, 1, 1, coverAlpha}}};
        batch.AddQuads(corners, cover);
    };
    // Only the opaque mark and full alpha together make a shape hide what is under it. The red
    // square moves in each round, yet only in the first may the frame count as unchanged; at 0.99
    // a little of it shines through.
    for (const auto& [opaque, alpha, hides] :
         {std::tuple{true, 1.0f, true}, std::tuple{false, 1.0f, false}, std::tuple{true, 0.99f, false}}) {
        SCOPED_TRACE(testing::Message() << opaque << " " << alpha);
        cover.opaque = opaque;
        coverAlpha = alpha;
        renderer.DrawFrame();
        from += 20;
        EXPECT_EQ(renderer.DrawFrameIfChanged(), !hides);
    }

    // One that covers a change in part spares the tiles that it covers whole.
    renderer.drawOverlay = [&](Batch2D& batch) {
        AddSquare(batch, from, from + 10, &red);
        // Covers the tile from 32 to 64 whole, so the square that arrives there at 40 goes unseen,
        // and only the tile it left is drawn.
        AddSquare(batch, 32, 100, nullptr);
    };
    from = 4;
    renderer.DrawFrame();
    from = 40;
    const Pixels partly = renderer.Screenshot(true);
    EXPECT_EQ(renderer.Redrawn(), (std::vector<Rect>{{0, 0, 32, 32}}));
    EXPECT_EQ(Shot().data, partly.data);
}

TEST_F(Drawing, APictureIsDrawnOnlyWhereItShowsAndItsSolidSquaresHideWhatIsUnder) {
    // Clear in its first quarter, blue in the rest, drawn one texel a pixel from -14 to 114 and from 2 to 98.
    Pixels picture(128, 96);
    for (int y = 0; y < picture.height; ++y) std::fill_n(&picture.At(32, y), 96, kBlue);
    sprites.push_back(std::make_unique<Sprite>(picture));
    const Ref<Image> image =
        Make(R"({"rect": {"size": [128, 96]}, "components": {"Image": {}}})")->GetComponent<Image>();
    image->sprite = sprites.back().get();
    Texture red(Pixels(1, 1, kRed));
    float from = 40;
    Renderer& renderer = Service<Renderer>();
    renderer.drawOverlay = [&](Batch2D& batch) {
        AddSquare(batch, from, from + 8, &red);
        Painter painter(batch);
        // Puts the image's centre in the middle of the screen, so texel t of a row falls on pixel
        // t - 14: the blue starts at 32 - 14 = 18.
        painter.toScreen = glm::translate(Mat4(1), Vec3(50, 50, 0));
        image->Paint(painter);
    };
    const Pixels whole = Shot();
    EXPECT_EQ(whole.At(44, 44), kBlue);
    EXPECT_EQ(whole.At(20, 50), kBlue);
    EXPECT_EQ(whole.At(10, 50), kBlack);

    // The squares nearest the clear part are sampled across its edge, so only those from the 48th texel on are solid.
    from = 60;
    // Both places, 40 to 48 and 60 to 68, lie beyond pixel 48 - 14 = 34, under squares known to be
    // solid, though nothing in the test marks the image as opaque.
    EXPECT_FALSE(renderer.DrawFrameIfChanged());
    from = 4;
    const Pixels partly = renderer.Screenshot(true);
    EXPECT_EQ(partly.At(8, 8), kRed);
    EXPECT_EQ(partly.At(44, 44), kBlue);
    EXPECT_EQ(Shot().data, partly.data);
}

TEST_F(Drawing, SolidsThatStandStillAreCopiedYetEveryChangeShows) {
    const auto box = [&](const char* color, float x) {
        const Ref<MeshRenderer> renderer = Make(R"({"components": {"MeshRenderer": {
            "mesh": {"type": "Mesh", "parts": [{"size": [2, 2, 1]}]}, "material": {"type": "Material", "shader": "unlit"}}}})")
                                               ->GetComponent<MeshRenderer>();
        renderer->OwnMaterial().SetColor("_Color", Color::Hex(std::stoul(color, nullptr, 16)));
        renderer->SetPosition({x, -1, 0});
        renderer->castShadows = false;
        return renderer;
    };
    const Ref<MeshRenderer> left = box("ff0000", -3), right = box("00ff00", 3);
    Renderer& renderer = Service<Renderer>();
    // Drawn anew until they have stood still for a while, then copied.
    const auto standStill = [&] {
        int framesDrawn = 0;
        for (int frame = 0; frame < 60; ++frame) {
            renderer.DrawFrame();
            // A frame counts as drawn if it took more than the one call of kCopies. The boxes may
            // take up to 44 of the 60 frames to pass as still, and the last frame has to be a mere
            // copy.
            framesDrawn += renderer.DrawCalls() > kCopies;
        }
        EXPECT_LT(framesDrawn, 45);
        EXPECT_EQ(renderer.DrawCalls(), kCopies);
    };
    standStill();
    EXPECT_EQ(Shot().At(20, 50), kRed);
    EXPECT_EQ(Shot().At(80, 50), kGreen);

    // The box stands still but looks different, so the copied picture is out of date and must not
    // be shown again.
    left->OwnMaterial().SetColor("_Color", {0, 0, 1, 1});
    EXPECT_EQ(Shot().At(20, 50), kBlue);
    standStill();
    // The box goes from pixels 70 to 90 to pixels 50 to 70: it has to show there and vanish from
    // the copy where it stood.
    right->SetPosition({1, -1, 0});
    const Pixels shot = Shot();
    EXPECT_EQ(shot.At(60, 50), kGreen);
    EXPECT_EQ(shot.At(80, 50), kBlack);
    // What moved now and then is drawn in every frame for a while, with the rest still copied.
    renderer.DrawFrame();
    EXPECT_EQ(renderer.DrawCalls(), 1 + kCopies);
    // Another view makes the copied picture useless as a whole. The box at x 1 is now one unit
    // left of the middle: 50 - 10 = 40.
    camera->SetPosition({2, 0, -10});
    EXPECT_EQ(Shot().At(40, 50), kGreen);

    // A shader that reads the clock changes with it, however still its mesh stands.
    const Ref<MeshRenderer> water =
        Make(
            R"({"components": {"MeshRenderer": {"mesh": {"type": "Mesh", "parts": [{"shape": "Quad", "size": [10, 1, 10]}]},
        "material": {"type": "Material", "shader": "moat"}}}})")
            ->GetComponent<MeshRenderer>();
    water->Object()->SetEuler({-90, 0, 0});
    water->SetPosition({2, 0, 1});
    Pixels last = Shot();
    int changes = 0;
    for (int frame = 0; frame < 80; ++frame) {
        // Six frames of the clock pass between pictures, so that the shader's change can reach the
        // colours; a few of the 80 may still come out alike.
        Step(6);
        const Pixels now = Shot();
        changes += now.data != last.data;
        last = now;
    }
    EXPECT_GT(changes, 70);
}

TEST_F(Drawing, ACameraTextureIsDrawnOnlyWhileShown) {
    const Ref<Camera> preview = Make(R"({"position": [100, 0, -10], "components":
        {"Camera": {"orthographic": true, "targetSize": [32, 32], "background": "#0000ff"}}})")
                                    ->GetComponent<Camera>();
    AddSprite(Pixels(8, 8, kGreen), {100, 3, 0});
    Shot();
    // The sprite at x 100 is out of the main camera's view, and nothing shows the preview's
    // picture, so nothing at all is drawn.
    EXPECT_EQ(Service<Renderer>().DrawCalls(), 0);

    Service<Renderer>().drawOverlay = [&](Batch2D& batch) { AddSquare(batch, 0, 100, preview->target.get()); };
    EXPECT_EQ(Shot().At(50, 80), kGreen);
    EXPECT_EQ(Shot().At(50, 20), kBlue);
}

TEST_F(Drawing, ACameraTextureThatWouldComeOutTheSameIsNotPaintedAgainYetEveryChangeShows) {
    Renderer& renderer = Service<Renderer>();
    const Ref<Camera> preview = Make(R"({"position": [100, 0, -10], "components":
        {"Camera": {"orthographic": true, "targetSize": [32, 32], "background": "#0000ff"}}})")
                                    ->GetComponent<Camera>();
    const Ref<SpriteRenderer> figure = AddSprite(Pixels(8, 8, kWhite), {100, 3, 0});
    renderer.drawOverlay = [&](Batch2D& batch) { AddSquare(batch, 0, 100, preview->target.get()); };
    EXPECT_TRUE(renderer.DrawFrameIfChanged());
    // The revision changes when the target is painted again, so an equal one proves that the frame
    // left it alone.
    const uint64_t painted = preview->target->Revision();
    EXPECT_FALSE(renderer.DrawFrameIfChanged());
    EXPECT_EQ(preview->target->Revision(), painted);
    const Pixels still = Shot();
    EXPECT_EQ(still.At(50, 80), kWhite);
    EXPECT_EQ(still.At(50, 20), kBlue);

    // What it films, how it looks and the camera itself each make a new picture, which reaches the screen.
    const std::function<void()> changes[] = {
        [&] {
            figure->SetPosition({100, -3, 0});
        },
        [&] {
            figure->color = {1, 0, 0, 1};
        },
        [&] {
            preview->background = {0, 0, 0, 1};
        },
        [&] { preview->orthographicSize = 10; },
    };
    for (const auto& change : changes) {
        change();
        EXPECT_TRUE(renderer.DrawFrameIfChanged());
        EXPECT_NE(preview->target->Revision(), painted);
        EXPECT_FALSE(renderer.DrawFrameIfChanged());
    }
    // The four changes have piled up: with 10 units above and below the middle a unit is 5 pixels,
    // so the figure at -3 is at 50 - 15 = 35.
    const Pixels changed = Shot();
    EXPECT_EQ(changed.At(50, 35), kRed);
    EXPECT_EQ(changed.At(50, 80), kBlack);
    EXPECT_EQ(Service<Renderer>().Screenshot(true).data, changed.data);
}

TEST_F(Drawing, ShadowsFollowTheirCasterAtEveryQualityThatHasThem) {
    camera->SetPosition({0, 10, 0});
    camera->Object()->SetEuler({90, 0, 0});
    // Shines down at 45 degrees towards +x, so the post, 3 high, throws a shadow that reaches 3
    // beyond its side.
    Make(R"({"rotation": [45, 90, 0], "components": {"Sun": {}}})");
    Make(
        R"({"components": {"MeshRenderer": {"mesh": {"type": "Mesh", "parts": [{"shape": "Quad", "size": [10, 1, 10]}]}}}})");
    const Ref<SceneObject> post =
        Make(R"({"components": {"MeshRenderer": {"mesh": {"type": "Mesh", "parts": [{"size": [1, 3, 1]}]}}}})");
    for (const int quality : {0, 1, 2}) {
        Service<Renderer>().SetQuality(quality);
        for (const int z : {0, 3}) {
            post->SetPosition(Vec3(0, 0, z));
            const Pixels shot = Shot();
            // Pixel 70 is x 2, within the shadow, and 30 is lit ground on the other side. The red
            // values stand for brightness; at quality 0, which has no shadows, they must not lie
            // so far apart. Moving the post by 3 moves the row looked at by 30 pixels, so a shadow
            // left at the old place fails.
            EXPECT_EQ(shot.At(70, 50 + 10 * z).r + 40 < shot.At(30, 50).r, quality > 0) << quality << ", " << z;
        }
    }
}

TEST_F(Drawing, AFrameHoldsNoMemoryForThePassesOfEarlierOnes) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizers keep a heap of their own, which these figures do not show";
#endif
    Screen::SetResolution(1000, 1000, false);
    camera->SetPosition({0, 10, 0});
    camera->Object()->SetEuler({90, 0, 0});
    Make(R"({"rotation": [45, 90, 0], "components": {"Sun": {}}})");
    Make(
        R"({"components": {"MeshRenderer": {"mesh": {"type": "Mesh", "parts": [{"shape": "Quad", "size": [10, 1, 10]}]}}}})");
    Renderer& renderer = Service<Renderer>();
    // Pictures that last from frame to frame are made here, before the first figure is taken.
    renderer.DrawFrame();

    // So many blades of grass that each pass is still being rasterised when the next one starts. They sway, so that
    // their shadows and the picture are drawn anew in every frame.
    constexpr int kSide = 250;
    MeshData grass;
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column) {
            const Vec3 root(-5 + 10.f * column / kSide, 0.2f, -5 + 10.f * row / kSide);
            const int first = static_cast<int>(grass.positions.size());
            grass.positions.insert(grass.positions.end(),
                                   {root, root + Vec3(0.03f, 0.1f, 0), root + Vec3(0, 0.1f, 0.03f)});
            grass.triangles.insert(grass.triangles.end(), {first, first + 1, first + 2});
        }
    }
    grass.RecalculateNormals();
    const Ref<MeshRenderer> blades = SceneObject::Create("Grass")->AddComponent<MeshRenderer>();
    blades->SetMeshData(std::move(grass));
    // Has the mesh on the GPU before the first figure is taken; made in the first measured frame,
    // its memory would look like something left over.
    blades->mesh->Gpu();
    const auto inUse = [] {
        const struct mallinfo2 heap = mallinfo2();
        return heap.uordblks + heap.hblkhd;
    };
    // Each pass over the grass sorts about 10 MB of triangles, of which nothing may outlast the frame.
    const size_t before = inUse();
    for (int frame = 0; frame < 8; ++frame) {
        // Back and forth by 0.01, so that the grass does not pass as still and get copied.
        blades->SetPosition({0.01f * (frame % 2), 0, 0});
        renderer.DrawFrame();
        // Checked after each frame: what a single pass sorts, about 10 MB, already exceeds the
        // limit of 4, so nothing has to pile up before it shows.
        EXPECT_LT(inUse(), before + (4 << 20)) << frame;
    }
}

TEST_F(Drawing, APictureThatTheFrameDrawsWithoutIsLetGo) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizers keep a heap of their own, which these figures do not show";
#endif
    // A picture of this screen with its depth takes almost 8 MB.
    Screen::SetResolution(1000, 1000, false);
    // A little under the real size, 1000 * 1000 * 8 bytes, so that small allocations on the side
    // do not spoil the comparisons.
    constexpr size_t kPicture = 7 << 20;
    const auto inUse = [] {
        const struct mallinfo2 heap = mallinfo2();
        return heap.uordblks + heap.hblkhd;
    };
    const Ref<MeshRenderer> wall =
        Make(R"({"components": {"MeshRenderer": {"mesh": {"type": "Mesh", "parts": [{"size": [4, 4, 1]}]},
        "material": {"type": "Material", "shader": "unlit", "colors": {"_Color": "#ff0000"}}}}})")
            ->GetComponent<MeshRenderer>();
    // The sun brings the shadows' map, which the last comparison counts as its second picture.
    Make(R"({"rotation": [45, 90, 0], "components": {"Sun": {}}})");
    const Ref<PostEffects> effects = camera->Object()->AddComponent<PostEffects>();
    effects->depthOfField = true;
    EXPECT_EQ(Shot().At(500, 500), kRed);
    const size_t blurred = inUse();

    // Without depth of field, the still solids are copied straight onto the screen.
    effects->depthOfField = false;
    EXPECT_EQ(Shot().At(500, 500), kRed);
    const size_t sharp = inUse();
    EXPECT_LT(sharp + kPicture, blurred);

    // With no solids, their picture goes too, and the shadows' map of 8 MB.
    wall->SetActive(false);
    EXPECT_EQ(Shot().At(500, 500), kBlack);
    EXPECT_LT(inUse() + 2 * kPicture, sharp);
}

TEST_F(Drawing, GlyphsGetAnOutlineAndFollowUploads) {
    Texture field(100, 1, TextureFormat::Single);
    Service<Renderer>().drawOverlay = [&](Batch2D& batch) {
        const Vertex2D corners[] = {{{0, 0}, {0, 0}}, {{0, 9}, {0, 1}}, {{100, 9}, {1, 1}}, {{100, 0}, {1, 0}}};
        batch.AddQuads(corners,
                       {.texture = &field, .mode = PaintMode::Glyph, .accent = {0, 0, 1, 1}, .outlineWidth = 0.2f});
    };
    // A new field draws nothing; this frame also makes the upload below a change to a texture that
    // is already in use.
    EXPECT_EQ(Shot().At(60, 4), kBlack);

    std::array<uint8_t, 100> ramp;
    // Runs evenly from 0 to 255. Pixel 40 holds 40 * 255 / 99 = 103, or 0.4: below the half at
    // which the glyph begins but within the outline's 0.2 of it, so blue. Pixel 25, at 0.25, is
    // outside both, and 55, at 0.55, is inside.
    std::ranges::generate(ramp, [x = 0]() mutable { return x++ * 255 / 99; });
    field.Upload(0, 0, 100, 1, ramp.data());
    const Pixels shot = Shot();
    EXPECT_EQ(shot.At(25, 4), kBlack);
    EXPECT_EQ(shot.At(40, 4), kBlue);
    EXPECT_EQ(shot.At(55, 4), kWhite);
}

TEST_F(Drawing, AGlyphFieldLeavesItsTexelsToTheGpu) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizers keep a heap of their own, which these figures do not show";
#endif
    const auto inUse = [] {
        const struct mallinfo2 heap = mallinfo2();
        return heap.uordblks + heap.hblkhd;
    };
    const auto showGlyphs = [&](Texture& field) {
        Service<Renderer>().drawOverlay = [&](Batch2D& batch) {
            const Vertex2D corners[] = {{{0, 0}, {0, 0}}, {{0, 9}, {0, 1}}, {{100, 9}, {1, 1}}, {{100, 0}, {1, 0}}};
            batch.AddQuads(corners, {.texture = &field, .mode = PaintMode::Glyph});
        };
        return Shot().At(50, 4);
    };
    Texture small(8, 8, TextureFormat::Single);
    // What a first glyph frame allocates once is thereby out of the way before memory is measured.
    showGlyphs(small);

    // A page of 2048 texels a side takes 4 MB on the GPU, and as much again while only the texture has it. The
    // middle of the quad shows the rows about 1024.
    constexpr int kSide = 2048;
    // Fills rows 992 to 1055 only. Pixel row 4 of a quad 9 high is its middle, 4.5 / 9 = 0.5, and
    // so reads about row 1024.
    const auto fill = [&](Texture& page, uint8_t value) {
        const std::vector<uint8_t> band(kSide * 64, value);
        page.Upload(0, kSide / 2 - 32, kSide, 64, band.data());
    };
    const size_t before = inUse();
    Texture page(kSide, kSide, TextureFormat::Single);
    fill(page, 255);
    EXPECT_GT(inUse(), before + (3 << 20));
    EXPECT_NE(showGlyphs(page), kBlack);
    // One copy of 4 MB fits under 5 and two would not: once drawn, the texture must have let go of
    // its own.
    EXPECT_LT(inUse(), before + (5 << 20));
    // Only a part of the page is sent, after the texture gave up its texels, and it must still
    // reach the GPU's picture.
    fill(page, 0);
    EXPECT_EQ(showGlyphs(page), kBlack);
}

TEST_F(Drawing, PostEffectsDrainColourAndBlurWhatIsOutOfFocus) {
    Screen::SetResolution(1000, 1000, false);
    const Ref<MeshRenderer> wall =
        Make(R"({"components": {"MeshRenderer": {"mesh": {"type": "Mesh", "parts": [{"size": [4, 4, 1]}]},
        "material": {"type": "Material", "shader": "unlit", "colors": {"_Color": "#ff0000"}}}}})")
            ->GetComponent<MeshRenderer>();
    const Ref<PostEffects> effects = camera->Object()->AddComponent<PostEffects>();
    effects->depthOfField = true;
    effects->focusRange = 2;
    effects->focusDistance = 10;
    // At 1000 pixels a unit is 100, so the wall ends at pixel 700. It stands 10 from the camera,
    // in focus, and even four pixels inside its edge must be pure red.
    EXPECT_EQ(Shot().At(696, 700), kRed);
    effects->focusDistance = 20;
    EXPECT_LT(Shot().At(698, 700).r, 230);

    wall->OwnMaterial().SetColor("_Color", {0, 1, 0, 1});
    AddSprite(Pixels(8, 8, kGreen), {0, -3, 0});
    effects->saturation = -100;
    Pixels shot = Shot();
    // Grey by brightness: green weighs 0.587, and 0.587 * 255 is about 150. The solid wall and the
    // sprite must come out alike.
    EXPECT_EQ(shot.At(500, 700), (Rgba{150, 150, 150, 255}));
    EXPECT_EQ(shot.At(500, 200), (Rgba{150, 150, 150, 255}));

    // Sprites take on the haze too, and stay as they are without it.
    effects->saturation = 0;
    EXPECT_EQ(Shot().At(500, 200), kGreen);
    camera->hazeColor = {0, 0, 1, 1};
    camera->hazeStart = 0;
    camera->hazeEnd = 5;
    // The sprite is 10 from the camera, past the end of the haze at 5, so the haze colour replaces
    // its own entirely.
    EXPECT_EQ(Shot().At(500, 200), kBlue);
}

}  // namespace
