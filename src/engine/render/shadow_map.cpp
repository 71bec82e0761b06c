/*
 * Fits an orthographic depth map around the staged shadow casters, looking along the sunlight.
 * Prepare gathers the casters, derives the projection, and calls Redraw only when casters,
 * projection or side differ from those last drawn. Redraw leaves its own target, program and frame
 * uniforms set, so callers must set theirs after Prepare.
 */
#include "engine/render/shadow_map.h"

#include "engine/render/extent.h"
#include "engine/render/mesh_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {

/// A vast backdrop must not spread the map thin: it reaches at most this far from the middle of the casters.
constexpr float kFarthestReach = 80;
constexpr float kMargin = 1;

bool CastsShadow(const MeshRenderer& renderer) {
    const bool solid = renderer.color.a >= 1 && (!renderer.material || renderer.material->blend == BlendMode::Opaque);
    return renderer.mesh && renderer.castShadows && solid;
}

}  // namespace

bool ShadowMap::Prepare(std::span<const Staged> stage, int layerMask, int side, FrameUniforms& frame) {
    const Vec3 shine = -Vec3(frame.towardsSun);
    // Near-vertical light is almost parallel to the y axis, which would leave lookAt no sideways
    // axis, so z serves as up.
    const Mat4 view = glm::lookAtLH(Vec3(0), shine, std::abs(shine.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0));
    std::vector<Caster> casters;
    Extent extent;
    Vec3 sum(0);
    for (const Staged& staged : stage) {
        const auto* renderer = dynamic_cast<const MeshRenderer*>(staged.drawable);
        if (renderer && (staged.layerBit & layerMask) && CastsShadow(*renderer)) {
            GpuMesh& mesh = renderer->mesh->Gpu();
            casters.push_back({mesh.Serial(), &mesh, renderer->Object()->WorldMatrix()});
            extent.Add(staged.bounds, view);
            sum += staged.bounds.center;
        }
    }
    if (casters.empty()) {
        return false;
    }
    // Groups equal meshes for the instancing in Redraw; stable, so an unchanged stage gives an
    // equal list and no redraw.
    std::ranges::stable_sort(casters, {}, &Caster::meshSerial);

    // Whole units, so that one moving caster does not make every other shadow crawl.
    const Vec3 middle(view * Vec4(sum / static_cast<float>(casters.size()), 1));
    const Vec3 reach(kFarthestReach, kFarthestReach, std::numeric_limits<float>::max());
    // On x, a middle of 2.5 and an extent from -130.4 to 12.2 give low = floor(-77.5) - 1 = -79
    // and high = ceil(12.2) + 1 = 14. Depth is not cut.
    const Vec3 low = glm::floor(glm::max(extent.min, middle - reach)) - kMargin;
    const Vec3 high = glm::ceil(glm::min(extent.max, middle + reach)) + kMargin;
    const Mat4 viewProjection = glm::orthoLH_NO(low.x, high.x, low.y, high.y, low.z, high.z) * view;

    if (casters != m_Casters || viewProjection != m_ViewProjection || side != m_Side) {
        m_Casters = std::move(casters);
        m_ViewProjection = viewProjection;
        m_Side = side;
        Redraw();
    }
    m_Target->DepthTexture().Bind(kShadowMapUnit);
    frame.worldToShadow = glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f)) * viewProjection;
    frame.shadowTexel = std::max(high.x - low.x, high.y - low.y) / side;
    return true;
}

void ShadowMap::Forget() {
    // The casters must go with the target: the emptied list differs from any that Prepare
    // compares, so Redraw makes a new target before it is bound.
    m_Target.reset();
    m_Casters.clear();
}

void ShadowMap::Redraw() {
    ++m_Revision;
    GpuTarget::Keep(m_Target, {.size = {m_Side, m_Side}, .color = false}).Bind();
    m_Target->DepthTexture().Bind(kUploadUnit);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);

    FrameUniforms frame;
    frame.viewProjection = m_ViewProjection;
    GpuDevice& device = Service<GpuDevice>();
    device.SetFrame(frame);
    device.UseProgram("mesh.vert", "shadow.frag");
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes stored depths away from the sun, more on steep slopes, so that lit surfaces do not
    // shadow themselves.
    glPolygonOffset(1.5f, 4);
    // The rim stays clear: everything beyond the map reads it.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, m_Side - 2, m_Side - 2);

    std::vector<MeshInstance> instances;
    for (size_t i = 0; i < m_Casters.size(); ++i) {
        instances.push_back({m_Casters[i].toWorld, {}});
        // A run ends at the last caster or where the mesh changes: A, A, B draws two instances,
        // then one.
        if (i + 1 == m_Casters.size() || m_Casters[i + 1].mesh != m_Casters[i].mesh) {
            m_Casters[i].mesh->Draw(instances);
            instances.clear();
        }
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_POLYGON_OFFSET_FILL);
}
