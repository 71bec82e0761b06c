#include "engine/render/renderer.h"

#include "engine/platform/sanitizer_settings.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/camera_view.h"
#include "engine/render/ground_picture.h"
#include "engine/render/post_effects.h"
#include "engine/render/shadow_map.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/stage.h"
#include "engine/render/sun.h"

#include <glm/gtc/type_ptr.hpp>

#include <bit>
#include <optional>
#include <unordered_map>

namespace {

struct QualityLevel {
    const char* name;
    int shadowSide;
    int samples;
    int samplesInSoftware;
};

constexpr QualityLevel kQualityLevels[] = {{"Low", 0, 0, 0}, {"Medium", 2048, 4, 0}, {"High", 3072, 4, 4}};

/// A still picture is drawn again after this many frames all the same, in case the window lost it.
constexpr int kLongestStill = 30;

/// A frame that changes more of the window than this is drawn whole and straight onto it, as copying the kept picture
/// would then cost more than it saves.
constexpr float kMostlyChanged = 0.6f;

/// The blurred copy of the scene is this many pixels high at most, so the blur looks alike at any screen size.
constexpr int kSoftCopyHeight = 240;

FrameUniforms Daylight() {
    const std::vector<Ref<Sun>>& suns = Service<Stage>().suns;
    const Sun plain;
    const Sun& sun = suns.empty() ? plain : *suns.back();
    FrameUniforms frame;
    frame.towardsSun =
        Vec4(suns.empty() ? glm::normalize(Vec3(-0.5f, 0.8f, -0.35f)) : sun.Object()->Rotation() * Vec3(0, 0, -1), 0);
    frame.sunColor = sun.color * Color{sun.intensity, sun.intensity, sun.intensity, 1};
    frame.skyAmbient = sun.skyAmbient;
    frame.groundAmbient = sun.groundAmbient;
    frame.shadowStrength = sun.shadowStrength;
    frame.time = static_cast<float>(Time::Now());
    return frame;
}

std::vector<Staged> StageDrawables() {
    std::vector<Staged> stage;
    for (const Ref<Drawable>& drawable : Service<Stage>().drawables) {
        if (!drawable) {
            continue;
        }
        stage.push_back({&*drawable, drawable->WorldBounds(), 1 << drawable->Object()->Layer()});
    }
    return stage;
}

std::vector<CameraView> ScreenViews(std::span<const Staged> stage) {
    std::vector<Ref<Camera>> cameras = Service<Stage>().cameras;
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->order; });
    std::vector<CameraView> views;
    for (const Ref<Camera>& camera : cameras) {
        if (!camera->target) {
            views.emplace_back(*camera, stage);
        }
    }
    return views;
}

}  // namespace

struct Renderer::State {
    Batch2D overlay;
    int framesSkipped = 0;
    GpuGeometry quadBuffers;
    ShadowMap shadowMap;
    StillSolids stillSolids;
    std::unique_ptr<GpuTarget> offscreen, multisampled, sharp, soft;
    IVec2 size{0};

    /// In a window, frames that show the interface alone are drawn into a picture of their own and copied onto the
    /// screen, so that the next such frame need draw only where it differs. Offscreen, the screen keeps its picture.
    std::unique_ptr<GpuTarget> kept;
    bool intoKept = false;
    /// Whether the kept picture is that of the last frame, and what the cameras painted under it.
    bool keptWhole = false;
    std::optional<uint64_t> keptBackdrop;
    std::vector<Rect> redrawn;

    /// Over a world that moves, the interface is drawn into a clear picture of its own, where the next frame need
    /// draw again only where it differs, and laid over the world where it paints anything. It takes the place of the
    /// kept picture, which such frames do not use.
    bool apartWhole = false;
    GpuGeometry apartPatches;
    std::vector<Vec2> patchCorners;

    /// Whether the screen is a picture of its own: offscreen, and where the window shows it scaled.
    static bool ScreenApart() {
        const Window& window = Service<Window>();
        return window.Mode() != DisplayMode::Window || window.ScalesScreen();
    }

    /// The window's framebuffer, or what stands in for it.
    GLuint ScreenFramebuffer() {
        if (ScreenApart()) {
            return GpuTarget::Keep(offscreen, {.size = size}).Id();
        }
        return intoKept ? GpuTarget::Keep(kept, {.size = size}).Id() : 0;
    }

    void ShowKept() {
        if (ScreenApart()) {
            return BindScreen();
        }
        BindScreen();
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_SCISSOR_TEST);
        kept->DrawColor(Service<GpuDevice>().UseProgram("screen.vert", "copy.frag"));
    }

    void BindScreen() {
        BindFramebuffer(GL_FRAMEBUFFER, ScreenFramebuffer());
        glViewport(0, 0, size.x, size.y);
    }

    /// What each camera texture shown in the last frame was painted with, and its revision just after.
    struct Filmed {
        std::optional<uint64_t> looks;
        uint64_t revision = 0;
    };
    std::unordered_map<const RenderTexture*, Filmed> filmed;

    /// A camera texture whose picture would come out the same is left alone, and so does not count as changed.
    void DrawShownTextures(std::span<const Staged> stage) {
        FrameUniforms frame = Daylight();
        frame.shadowStrength = 0;
        std::unordered_map<const RenderTexture*, Filmed> shown;
        for (const Ref<Camera>& camera : Service<Stage>().cameras) {
            if (camera->target && camera->target->TakeShown()) {
                const CameraView view(*camera, stage);
                const std::optional<uint64_t> looks = view.Looks(frame);
                RenderTexture& texture = *camera->target;
                const auto last = filmed.find(&texture);
                if (looks && last != filmed.end() && last->second.looks == looks &&
                    last->second.revision == texture.Revision()) {
                    shown.insert(*last);
                    continue;
                }
                texture.Target().Bind();
                view.Draw(frame, true, quadBuffers);
                shown[&texture] = {looks, texture.Revision()};
            }
        }
        filmed = std::move(shown);
    }

    /// Only the first screen camera has shadows, smooth edges and depth of field: the others draw over its picture.
    void DrawFirstView(const CameraView& view, FrameUniforms frame, std::span<const Staged> stage,
                       const QualityLevel& quality) {
        const Camera& camera = view.Source();
        const bool shadows = view.HasMeshes() && quality.shadowSide > 0 && frame.shadowStrength > 0;
        if (!shadows || !shadowMap.Prepare(stage, camera.layerMask, quality.shadowSide, frame)) {
            frame.shadowStrength = 0;
            shadowMap.Forget();
        }
        const Ref<PostEffects> effects = EffectsOf(camera);
        const bool blur = effects && effects->depthOfField && effects->blurAllowed;
        const int samples = !view.HasMeshes()                   ? 0
                            : Service<GpuDevice>().IsSoftware() ? quality.samplesInSoftware
                                                                : quality.samples;

        // A multisampled buffer takes no copies, so its solids are drawn anew every frame.
        const bool keepStill = samples == 0 && view.HasMeshes();
        ForgetUnused(blur, samples, keepStill);
        if (samples > 0) {
            GpuTarget::Keep(multisampled, {.size = size, .samples = samples}).Bind();
            view.Draw(frame, true, quadBuffers);
            // Samples resolve only into a buffer of their own format, which the window's need not be.
            multisampled->CopyTo(GpuTarget::Keep(sharp, {.size = size}).Id(),
                                 GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        } else if (keepStill) {
            // Without depth of field, the kept scenery is copied straight onto the screen, which needs no picture of
            // the scene besides it.
            const std::function<void()> bindTarget = [&] {
                blur ? GpuTarget::Keep(sharp, {.size = size}).Bind() : BindScreen();
            };
            view.Draw(frame, quadBuffers, stillSolids, {.size = size}, bindTarget, shadowMap.Revision());
        } else if (blur) {
            GpuTarget::Keep(sharp, {.size = size}).Bind();
            view.Draw(frame, true, quadBuffers);
        } else {
            BindScreen();
            view.Draw(frame, true, quadBuffers);
        }
        if (blur) {
            DrawOutOfFocus(camera, *effects);
        } else if (samples > 0) {
            ShowSharp();
        }
    }

    /// A picture that this frame draws without is let go: the screen may not need it again for a long while.
    void ForgetUnused(bool blur, int samples, bool keepStill) {
        if (samples == 0) multisampled.reset();
        if (!blur && samples == 0) sharp.reset();
        if (!blur) soft.reset();
        if (!keepStill) stillSolids.Forget();
    }

    void DrawOutOfFocus(const Camera& camera, const PostEffects& effects) {
        GpuDevice& device = Service<GpuDevice>();
        const IVec2 softSize = glm::max(size * std::min(kSoftCopyHeight, size.y) / size.y, 1);
        GpuTarget::Keep(soft, {.size = softSize, .depth = false}).Bind();
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        sharp->ColorTexture().Bind(kFirstFreeUnit);
        sharp->DepthTexture().Bind(kFirstFreeUnit + 1);
        const GpuProgram& gather = device.UseProgram("screen.vert", "focus_gather.frag");
        glUniform1i(gather.Location("uScene"), kFirstFreeUnit);
        glUniform1i(gather.Location("uDepth"), kFirstFreeUnit + 1);
        glUniformMatrix4fv(gather.Location("uInverseProjection"), 1, GL_FALSE,
                           glm::value_ptr(glm::inverse(camera.ProjectionMatrix())));
        glUniform4f(gather.Location("uFocus"), effects.focusDistance, std::max(effects.focusRange, 0.01f),
                    0.5f / softSize.x, 0.5f / softSize.y);
        device.DrawScreen();

        // Laid over the sharp picture only where it is out of focus, beyond the range and before it: the depth test
        // spares the rest of the screen.
        sharp->Bind();
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
        glEnable(GL_BLEND);
        soft->ColorTexture().Bind(kFirstFreeUnit + 1);
        const GpuProgram& blend = device.UseProgram("screen.vert", "focus_blend.frag", "AT_DEPTH");
        glUniform1i(blend.Location("uSoft"), kFirstFreeUnit + 1);
        const float range = std::max(effects.focusRange, 0.01f);
        const std::pair<float, GLenum> passes[] = {{effects.focusDistance + range, GL_LESS},
                                                   {effects.focusDistance - range, GL_GREATER}};
        for (const auto& [distance, test] : passes) {
            if (distance > camera.nearClip && distance < camera.farClip) {
                const Vec4 clip = camera.ProjectionMatrix() * Vec4(0, 0, distance, 1);
                glUniform1f(blend.Location("uDepth"), clip.z / clip.w);
                glDepthFunc(test);
                device.DrawScreen();
            }
        }
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
        ShowSharp();
    }

    /// A plain copy, which the driver makes without shading a pixel when the screen's format is the picture's.
    void ShowSharp() {
        sharp->CopyTo(ScreenFramebuffer(), GL_COLOR_BUFFER_BIT);
        BindScreen();
    }

    void DrawScreenViews(const std::vector<CameraView>& views, std::span<const Staged> stage,
                         const QualityLevel& quality) {
        if (views.empty()) {
            shadowMap.Forget();
            ForgetUnused(false, 0, false);
            BindScreen();
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        for (const CameraView& view : views) {
            FrameUniforms frame = Daylight();
            if (const Ref<PostEffects> effects = EffectsOf(view.Source())) {
                frame.saturation = 1 + effects->saturation / 100;
            }
            if (&view == &views.front()) {
                DrawFirstView(view, frame, stage, quality);
                BindScreen();
            } else {
                frame.shadowStrength = 0;
                view.Draw(frame, false, quadBuffers);
            }
        }
    }

    /// Sums up what the screen cameras paint when they show nothing but their backgrounds, over which the
    /// interface's picture can be kept; none when any of them shows something of the world, which may move unseen.
    std::optional<uint64_t> Backdrop(const std::vector<CameraView>& views) const {
        uint64_t sum = 0xcbf29ce484222325ull;
        const auto fold = [&sum](const Color& color) {
            for (const float part : {color.r, color.g, color.b, color.a}) {
                sum = (sum ^ std::bit_cast<uint32_t>(part)) * 0x100000001b3ull;
            }
        };
        fold({static_cast<float>(size.x), static_cast<float>(size.y), 0, 0});
        for (const CameraView& view : views) {
            const Camera& camera = view.Source();
            const Ref<PostEffects> effects = EffectsOf(camera);
            if (!view.IsEmpty() || (effects && effects->depthOfField && effects->blurAllowed)) {
                return std::nullopt;
            }
            fold(camera.background);
            fold(camera.skyColor);
            fold(camera.hazeColor);
            fold({effects ? effects->saturation : 0, 0, 0, 0});
        }
        return sum;
    }

    /// The screen's picture scaled into the window, with black bars where their shapes differ. The screen stays bound,
    /// for reading back.
    void ShowScaled() {
        const Window& window = Service<Window>();
        BindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, window.WindowSize().width, window.WindowSize().height);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        const Rect shown = window.ShownArea();
        glViewport(static_cast<GLint>(shown.x), static_cast<GLint>(shown.y), static_cast<GLsizei>(shown.width),
                   static_cast<GLsizei>(shown.height));
        offscreen->DrawColor(Service<GpuDevice>().UseProgram("screen.vert", "copy.frag", "SCALED"));
        BindScreen();
    }

    /// The cameras' backgrounds and the interface, only within the rectangles.
    void DrawParts(const std::vector<CameraView>& views, std::span<const Staged> stage, const QualityLevel& quality,
                   std::span<const Rect> within) {
        glEnable(GL_SCISSOR_TEST);
        for (const Rect& rect : within) {
            glScissor(static_cast<GLint>(rect.x), static_cast<GLint>(rect.y), static_cast<GLsizei>(rect.width),
                      static_cast<GLsizei>(rect.height));
            DrawScreenViews(views, stage, quality);
        }
        glDisable(GL_SCISSOR_TEST);
        overlay.Draw(within);
    }

    GpuTarget::Layout ApartLayout() const { return {.size = size, .depth = false}; }

    /// The interface into its own picture: only within the rectangles, or all of it.
    void DrawApart(std::optional<std::span<const Rect>> within) {
        GpuTarget::Keep(kept, ApartLayout()).Bind();
        glDisable(GL_DEPTH_TEST);
        const Rect whole{0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
        const std::span<const Rect> parts = within ? *within : std::span(&whole, 1);
        glEnable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 0);
        for (const Rect& rect : parts) {
            glScissor(static_cast<GLint>(rect.x), static_cast<GLint>(rect.y), static_cast<GLsizei>(rect.width),
                      static_cast<GLsizei>(rect.height));
            glClear(GL_COLOR_BUFFER_BIT);
        }
        glDisable(GL_SCISSOR_TEST);
        overlay.DrawApart(parts);
    }

    /// The interface's picture over the screen, in one pass over the parts where it paints anything.
    void LayApart(std::span<const Rect> painted) {
        if (painted.empty()) return;
        patchCorners.clear();
        std::vector<uint32_t> indices;
        for (const Rect& rect : painted) {
            const auto first = static_cast<uint32_t>(patchCorners.size());
            patchCorners.insert(patchCorners.end(),
                                {rect.Min(), {rect.x, rect.Max().y}, rect.Max(), {rect.Max().x, rect.y}});
            indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
        GpuDevice& device = Service<GpuDevice>();
        const GpuProgram& program = device.UseProgram("rects.vert", "copy.frag");
        kept->ColorTexture().Bind(kFirstFreeUnit);
        glUniform1i(program.Location("uColor"), kFirstFreeUnit);
        glUniform2f(program.Location("uViewportSize"), static_cast<float>(size.x), static_cast<float>(size.y));
        apartPatches.Fill(std::as_bytes(std::span(patchCorners)), std::as_bytes(std::span(indices)), GL_STREAM_DRAW);
        GpuGeometry::Attribute(0, 2, GL_FLOAT, sizeof(Vec2), 0);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        const ForeignAllocations driver;
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
        ++device.drawCalls;
        glDisable(GL_BLEND);
    }

    static Ref<PostEffects> EffectsOf(const Camera& camera) {
        const Ref<PostEffects> effects = camera.Object()->GetComponent<PostEffects>();
        return effects && effects->IsEnabled() ? effects : Ref<PostEffects>();
    }
};

Renderer::Renderer() = default;

Renderer::~Renderer() = default;

std::vector<std::string> Renderer::QualityNames() {
    std::vector<std::string> names;
    for (const QualityLevel& level : kQualityLevels) {
        names.emplace_back(level.name);
    }
    return names;
}

void Renderer::SetQuality(int level) {
    m_Quality = std::clamp<int>(level, 0, std::size(kQualityLevels) - 1);
}

bool Renderer::CanDraw() const {
    return Service<Window>().HasContext();
}

void Renderer::DrawFrame() {
    Draw(Drawing::Whole);
}

bool Renderer::DrawFrameIfChanged() {
    return Draw(Drawing::ChangesUnlessStill);
}

bool Renderer::Draw(Drawing drawing) {
    const bool drawn = DrawScreen(drawing);
    if (drawn && Service<Window>().ScalesScreen()) {
        m_State->ShowScaled();
    }
    return drawn;
}

bool Renderer::DrawScreen(Drawing drawing) {
    if (!CanDraw()) {
        return false;
    }
    if (!m_State) {
        m_State = std::make_unique<State>();
    }
    State& state = *m_State;
    state.size = Screen::Size();
    if (!State::ScreenApart()) {
        state.offscreen.reset();
    }

    // Everything on screen is gathered before any drawing, to learn which camera textures are needed.
    state.overlay.Clear(Screen::Size());
    if (drawOverlay) {
        drawOverlay(state.overlay);
    }
    const std::vector<Staged> stage = StageDrawables();
    const std::vector<CameraView> views = ScreenViews(stage);

    Service<GpuDevice>().drawCalls = 0;
    // A frame that ended in an error may have left these the other way.
    glDepthMask(GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
    GroundPicture::PaintWaiting();
    // Before the interface is compared with the last frame, as what a camera paints changes its texture.
    state.DrawShownTextures(stage);
    Service<SpriteAtlas>().Gathered();

    const QualityLevel& quality = kQualityLevels[m_Quality];
    const Rect screen{0, 0, static_cast<float>(state.size.x), static_cast<float>(state.size.y)};
    const std::optional<uint64_t> backdrop = state.Backdrop(views);
    if (!backdrop) {
        state.overlay.KeepApartFromFirstLarge();
    }
    const std::vector<Rect> changes = state.overlay.Changes();
    const bool partly = backdrop && drawing != Drawing::Whole && state.keptWhole && backdrop == state.keptBackdrop;
    if (drawing == Drawing::ChangesUnlessStill && partly && changes.empty() && state.framesSkipped < kLongestStill) {
        ++state.framesSkipped;
        return false;
    }
    state.framesSkipped = 0;

    float changed = 0;
    for (const Rect& rect : changes) {
        changed += rect.width * rect.height;
    }
    const bool mostlyChanged = changed > kMostlyChanged * screen.width * screen.height;
    if (!backdrop) {
        // Over a world that moves, the interface is kept apart unless most of it changes.
        const bool apartKept =
            state.apartWhole && drawing != Drawing::Whole && state.kept && state.kept->Shape() == state.ApartLayout();
        const std::vector<Rect> painted = state.overlay.Painted();
        state.apartWhole = !mostlyChanged && !painted.empty();
        if (state.apartWhole) {
            state.DrawApart(apartKept ? std::optional(std::span<const Rect>(changes)) : std::nullopt);
        }
        state.DrawScreenViews(views, stage, quality);
        if (state.apartWhole) {
            state.overlay.DrawLeading();
            state.LayApart(painted);
        } else {
            state.overlay.Draw();
        }
        state.redrawn = {screen};
        state.keptWhole = false;
        state.keptBackdrop = backdrop;
        Service<SpriteAtlas>().EndFrame();
        return true;
    }
    state.apartWhole = false;
    const bool inWindow = !State::ScreenApart();
    const bool keep = !(inWindow && mostlyChanged);
    state.intoKept = keep;
    if (keep && partly) {
        state.DrawParts(views, stage, quality, changes);
        state.redrawn = changes;
    } else {
        state.DrawScreenViews(views, stage, quality);
        state.overlay.Draw();
        state.redrawn = {screen};
    }
    state.intoKept = false;
    state.keptWhole = keep;
    state.keptBackdrop = backdrop;
    if (keep) {
        state.ShowKept();
    }
    Service<SpriteAtlas>().EndFrame();
    return true;
}

Pixels Renderer::Screenshot(bool onlyChanges) {
    if (!CanDraw()) {
        return {};
    }
    Draw(onlyChanges ? Drawing::Changes : Drawing::Whole);
    Pixels picture(m_State->size.x, m_State->size.y);
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.data.data());
    for (Rgba& pixel : picture.data) {
        pixel.a = 255;
    }
    return picture;
}

void Renderer::Finish() {
    if (CanDraw()) {
        glFinish();
    }
}

int Renderer::DrawCalls() const {
    return m_State ? Service<GpuDevice>().drawCalls : 0;
}

const std::vector<Rect>& Renderer::Redrawn() const {
    static const std::vector<Rect> kNothing;
    return m_State ? m_State->redrawn : kNothing;
}
