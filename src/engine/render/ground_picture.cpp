/*
 * Renders a mesh from above into a texture when asked to. Paint stores the mesh and the
 * projection, Repaint copies the parameters and queues the picture, and PaintWaiting empties the
 * queue. The queue holds plain pointers, so the destructor takes a waiting picture out.
 */
#include "engine/render/ground_picture.h"

#include "engine/render/gpu.h"

namespace {

struct WaitingPictures {
    std::vector<GroundPicture*> pictures;
};

std::vector<GroundPicture*>& Waiting() {
    return Service<WaitingPictures>().pictures;
}

}  // namespace

GroundPicture::GroundPicture(int width, int height)
    : Texture(std::max(width, 1), std::max(height, 1), TextureFormat::Rgba) {}

GroundPicture::~GroundPicture() {
    if (m_Waiting) {
        std::erase(Waiting(), this);
    }
}

void GroundPicture::Paint(MeshData mesh, const Material& material, Vec2 low, Vec2 high) {
    // With sections kept, only their triangles would be drawn; here one `BAKE` program draws them
    // all.
    mesh.sections.clear();
    m_Mesh.SetData(std::move(mesh));
    // x and z across the picture; y is flattened away, since nothing overhangs.
    const Vec2 across = 2.f / glm::max(high - low, Vec2(1e-6f));
    // Maps `low` to -1 and `high` to 1: for x from 10 to 30, `across.x` is 0.1 and the offset -2,
    // so 10 gives -1 and 30 gives 1.
    m_View = Mat4(Vec4(across.x, 0, 0, 0), Vec4(0), Vec4(0, across.y, 0, 0),
                  Vec4(-1 - low.x * across.x, -1 - low.y * across.y, 0, 1));
    Repaint(material);
}

void GroundPicture::Repaint(const Material& material) {
    m_Material = material.Copy();
    m_Globals = Material::Globals();
    if (!std::exchange(m_Waiting, true)) {
        Waiting().push_back(this);
    }
}

GpuTexture& GroundPicture::Gpu() {
    return GpuTarget::Keep(m_Target, {.size = {m_Width, m_Height}, .depth = false}).ColorTexture();
}

void GroundPicture::PaintWaiting() {
    // The list is taken out first, so a picture queued during painting waits for the next call and
    // does not disturb this loop.
    for (GroundPicture* picture : std::exchange(Waiting(), {})) {
        picture->m_Waiting = false;
        picture->PaintNow();
    }
}

void GroundPicture::PaintNow() {
    if (!m_Material || m_Mesh.Data().triangles.empty()) {
        return;
    }
    // Called for its effect on `m_Target`, which the next line needs.
    Gpu();
    m_Target->Bind();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    // Seen from above, as a camera looking down would: undersides must not paint over the tops.
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    FrameUniforms frame;
    frame.viewProjection = m_View;
    GpuDevice& device = Service<GpuDevice>();
    device.SetFrame(frame);
    device.UseProgram("mesh.vert", m_Material->shader + ".frag", "BAKE").Apply(*m_Material, m_Globals);
    const MeshInstance placed{Mat4(1), {1, 1, 1, 1}};
    m_Mesh.Gpu().Draw(std::span(&placed, 1));
    MarkRepainted();
}
