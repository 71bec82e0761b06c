#include "engine/render/renderer.h"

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
    /// Of the last frame drawn, when it was still.
    std::optional<uint64_t> lastStill;
    int framesSkipped = 0;
    GpuGeometry quadBuffers;
    ShadowMap shadowMap;
    StillSolids stillSolids;
    std::unique_ptr<GpuTarget> offscreen, multisampled, sharp, soft;
    IVec2 size{0};

    /// The window's framebuffer, or what stands in for it.
    GLuint ScreenFramebuffer() {
        return Service<Window>().Mode() == DisplayMode::Window ? 0 : GpuTarget::Keep(offscreen, {.size = size}).Id();
    }

    void BindScreen() {
        BindFramebuffer(GL_FRAMEBUFFER, ScreenFramebuffer());
        glViewport(0, 0, size.x, size.y);
    }

    void DrawShownTextures(std::span<const Staged> stage) {
        FrameUniforms frame = Daylight();
        frame.shadowStrength = 0;
        for (const Ref<Camera>& camera : Service<Stage>().cameras) {
            if (camera->target && camera->target->TakeShown()) {
                const CameraView view(*camera, stage);
                camera->target->Target().Bind();
                view.Draw(frame, true, quadBuffers);
            }
        }
    }

    /// Only the first screen camera has shadows, smooth edges and depth of field: the others draw over its picture.
    void DrawFirstView(const CameraView& view, FrameUniforms frame, std::span<const Staged> stage,
                       const QualityLevel& quality) {
        const Camera& camera = view.Source();
        const bool shadows = view.HasMeshes() && quality.shadowSide > 0 && frame.shadowStrength > 0;
        if (!shadows || !shadowMap.Prepare(stage, camera.layerMask, quality.shadowSide, frame)) {
            frame.shadowStrength = 0;
        }
        const Ref<PostEffects> effects = EffectsOf(camera);
        const bool blur = effects && effects->depthOfField && effects->blurAllowed;
        const int samples = !view.HasMeshes()                   ? 0
                            : Service<GpuDevice>().IsSoftware() ? quality.samplesInSoftware
                                                                : quality.samples;

        // A multisampled buffer takes no copies, so its solids are drawn anew every frame.
        const bool keepStill = samples == 0 && view.HasMeshes();
        if (samples > 0) {
            GpuTarget::Keep(multisampled, {.size = size, .samples = samples}).Bind();
            view.Draw(frame, true, quadBuffers);
            // Samples resolve only into a buffer of their own format, which the window's need not be.
            multisampled->CopyTo(GpuTarget::Keep(sharp, {.size = size}).Id(),
                                 GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        } else if (keepStill) {
            GpuTarget& target = GpuTarget::Keep(sharp, {.size = size});
            target.Bind();
            view.Draw(frame, quadBuffers, stillSolids, target, shadowMap.Revision());
        } else if (blur) {
            GpuTarget::Keep(sharp, {.size = size}).Bind();
            view.Draw(frame, true, quadBuffers);
        } else {
            BindScreen();
            view.Draw(frame, true, quadBuffers);
        }
        if (blur) {
            DrawOutOfFocus(camera, *effects);
        } else if (samples > 0 || keepStill) {
            ShowSharp();
        }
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

    void ShowSharp() {
        BindScreen();
        glDisable(GL_DEPTH_TEST);
        sharp->DrawColor(Service<GpuDevice>().UseProgram("screen.vert", "copy.frag"));
    }

    void DrawScreenViews(const std::vector<CameraView>& views, std::span<const Staged> stage,
                         const QualityLevel& quality) {
        if (views.empty()) {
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

    /// A frame is still when it shows the interface and the cameras' plain backgrounds alone: then this sums it up.
    /// Any world object, or a camera picture shown in the interface, may move unseen, so those frames have none.
    std::optional<uint64_t> StillSignature(std::span<const Staged> stage, const std::vector<CameraView>& views) const {
        if (!stage.empty()) {
            return std::nullopt;
        }
        uint64_t sum = overlay.Signature();
        const auto fold = [&sum](const Color& color) {
            for (const float part : {color.r, color.g, color.b, color.a}) {
                sum = (sum ^ std::bit_cast<uint32_t>(part)) * 0x100000001b3ull;
            }
        };
        for (const Ref<Camera>& camera : Service<Stage>().cameras) {
            if (camera->target && camera->target->Shown()) {
                return std::nullopt;
            }
        }
        for (const CameraView& view : views) {
            const Camera& camera = view.Source();
            fold(camera.background);
            fold(camera.skyColor);
            fold(camera.hazeColor);
            const Ref<PostEffects> effects = EffectsOf(camera);
            fold({effects ? effects->saturation : 0, effects && effects->depthOfField ? 1.0f : 0.0f, 0, 0});
        }
        return sum;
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
    Draw(true);
}

bool Renderer::DrawFrameIfChanged() {
    return Draw(false);
}

bool Renderer::Draw(bool always) {
    if (!CanDraw()) {
        return false;
    }
    if (!m_State) {
        m_State = std::make_unique<State>();
    }
    m_State->size = Screen::Size();

    // Everything on screen is gathered before any drawing, to learn which camera textures are needed.
    m_State->overlay.Clear(Screen::Size());
    if (drawOverlay) {
        drawOverlay(m_State->overlay);
    }
    const std::vector<Staged> stage = StageDrawables();
    const std::vector<CameraView> views = ScreenViews(stage);

    const std::optional<uint64_t> signature = m_State->StillSignature(stage, views);
    if (!always && signature && signature == m_State->lastStill && m_State->framesSkipped < kLongestStill) {
        ++m_State->framesSkipped;
        return false;
    }
    m_State->lastStill = signature;
    m_State->framesSkipped = 0;

    Service<GpuDevice>().drawCalls = 0;
    // A frame that ended in an error may have left these the other way.
    glDepthMask(GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
    GroundPicture::PaintWaiting();
    m_State->DrawShownTextures(stage);
    m_State->DrawScreenViews(views, stage, kQualityLevels[m_Quality]);
    m_State->overlay.Draw();
    Service<SpriteAtlas>().EndFrame();
    return true;
}

Pixels Renderer::Screenshot() {
    if (!CanDraw()) {
        return {};
    }
    DrawFrame();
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
