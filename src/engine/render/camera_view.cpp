/*
 * Turns what one camera sees into two lists, solids and blended runs, and draws them. The
 * constructor culls and sorts the stage, then has each visible drawable submit itself; `AddQuads`
 * and `AddMesh` fill the lists, joining neighbours into runs where the result stays the same.
 * Drawing goes solids, sky, blended runs, since the later ones rely on the depth that the solids
 * leave. `StillSolids` lives across frames and holds a picture, with depth, of the solids that
 * have stopped changing, so that one form of `Draw` need only copy them. Signatures decide whether
 * that picture still holds.
 */
#include "engine/render/camera_view.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/signature.h"

#include <fmt/format.h>

namespace {

// Six planes facing inwards. A clip space point is inside when -w <= x <= w, and likewise for y
// and z, so each plane is the matrix's last row plus or minus one of the others. They are not
// normalised: only the sign of a result has meaning.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection) {
        const Mat4 rows = glm::transpose(viewProjection);
        for (int axis = 0; axis < 3; ++axis) {
            m_Planes[2 * axis] = rows[3] + rows[axis];
            m_Planes[2 * axis + 1] = rows[3] - rows[axis];
        }
    }

    // Takes the corner of the box farthest along each plane's normal; if even that lies behind one
    // plane, nothing of the box is in view. A large box beside a corner of the view may pass
    // though it is outside, which costs a draw but never drops anything visible.
    bool Touches(const Bounds& box) const {
        const Vec4 center(box.center, 1);
        const Vec3 reach = box.size * 0.5f;
        return std::ranges::all_of(m_Planes, [&](const Vec4& plane) {
            return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), reach) >= 0;
        });
    }

private:
    std::array<Vec4, 6> m_Planes;
};

}  // namespace

CameraView::CameraView(const Camera& camera, std::span<const Staged> stage)
    : m_Camera(camera), m_ViewProjection(camera.ProjectionMatrix() * camera.ViewMatrix()) {
    const glm::mat3 axes = glm::mat3_cast(camera.Object()->Rotation());
    // `VisibleInOrder` and the submitting below read `eye` and `forward`, so these come first.
    eye = camera.Object()->Position();
    right = axes[0];
    up = axes[1];
    forward = axes[2];
    for (Drawable* drawable : VisibleInOrder(stage)) {
        // `AddQuads` reads the bias and `AddMesh` the order, so both must be set before the
        // drawable submits.
        m_DepthBias = drawable->depthBias;
        m_Order = drawable->order;
        drawable->Submit(*this);
    }
    // Solids are drawn nearest first, so that the depth test spares the shading of what they hide.
    std::ranges::stable_sort(m_Solids, {}, &MeshRun::rank);
}

std::vector<Drawable*> CameraView::VisibleInOrder(std::span<const Staged> stage) const {
    // Order, nearness, then the group (by first appearance, so that groups at one distance stay whole), order in it.
    using Rank = std::tuple<int, float, size_t, int>;
    std::vector<std::pair<Rank, Drawable*>> ranked;
    std::unordered_map<const SortingGroup*, size_t> groups;
    const Frustum frustum(m_ViewProjection);
    for (const auto& [drawable, bounds, layerBit] : stage) {
        if (!(m_Camera.layerMask & layerBit) || !frustum.Touches(bounds)) {
            continue;
        }
        if (const Ref<SortingGroup> group = drawable->Object()->GetComponentInParent<SortingGroup>()) {
            // The number is the index of the group's first entry, which no other group or lone
            // drawable can get. If drawables one and three share a group and two stands alone, the
            // numbers are 0, 1, 0: even at equal order and distance the group's members end up
            // side by side.
            const size_t number = groups.try_emplace(&*group, ranked.size()).first->second;
            ranked.push_back(
                {{group->order, glm::dot(eye - group->Object()->Position(), forward), number, drawable->order},
                 drawable});
        } else {
            // The negated distance ahead puts the farthest first, as blending needs: 10 ahead
            // ranks as -10, before 3 ahead at -3.
            ranked.push_back({{drawable->order, glm::dot(eye - bounds.center, forward), ranked.size(), 0}, drawable});
        }
    }
    std::ranges::stable_sort(ranked, {}, &std::pair<Rank, Drawable*>::first);
    std::vector<Drawable*> drawables;
    for (const auto& entry : ranked) {
        drawables.push_back(entry.second);
    }
    return drawables;
}

void CameraView::AddQuads(std::span<const Vertex3D> vertices, const Paint& paint) {
    if (m_DepthBias != 0) {
        m_Biased.assign(vertices.begin(), vertices.end());
        for (Vertex3D& vertex : m_Biased) {
            // Moves the vertex towards the camera by `m_DepthBias` world units. Going along the
            // line of sight leaves its place on the screen unchanged and alters only its depth.
            vertex.position += m_DepthBias * (m_Camera.orthographic ? -forward : glm::normalize(eye - vertex.position));
        }
        vertices = m_Biased;
    }
    // Only the last entry may grow. Joining an earlier one would draw these quads before something
    // that they should cover.
    QuadRun* run = m_Blended.empty() ? nullptr : std::get_if<QuadRun>(&m_Blended.back());
    if (!run || !run->HasRoomFor(paint.texture)) {
        run = &std::get<QuadRun>(m_Blended.emplace_back(QuadRun{}));
    }
    run->Add(vertices, 4, paint);
}

void CameraView::AddMesh(Mesh& mesh, Material& material, const Mat4& toWorld, const Color& tint) {
    // A negative determinant, as from a scale of (-1, 1, 1), turns the winding of the triangles
    // around. Such instances need a run of their own because `DrawMeshes` sets the front face once
    // for a run.
    const MeshRun fresh{&mesh, &material, glm::determinant(glm::mat3(toWorld)) < 0, {}};
    const auto matches = [&](const MeshRun& run) {
        return run.mesh == &mesh && run.material == &material && run.mirrored == fresh.mirrored;
    };
    MeshRun* run = nullptr;
    if (material.blend == BlendMode::Opaque && tint.a >= 1) {
        const std::pair<int, float> rank(m_Order,
                                         glm::dot(Vec3(toWorld * Vec4(mesh.LocalBounds().center, 1)) - eye, forward));
        // Solids may join any earlier run, since the depth test settles what hides what. Blended
        // meshes, among them opaque materials with a tint alpha below 1, may join only the last
        // entry.
        const auto found = std::ranges::find_if(m_Solids, matches);
        run = found != m_Solids.end() ? &*found : &m_Solids.emplace_back(fresh);
        // A run ranks by its foremost instance: with equal order, instances 12 and 4 ahead give it
        // the distance 4.
        run->rank = run->instances.empty() ? rank : std::min(run->rank, rank);
    } else {
        run = m_Blended.empty() ? nullptr : std::get_if<MeshRun>(&m_Blended.back());
        run = run && matches(*run) ? run : &std::get<MeshRun>(m_Blended.emplace_back(fresh));
    }
    if (run->instances.empty()) {
        material.MarkTexturesShown();
    }
    run->instances.push_back({toWorld, tint});
}

// Counts for how many calls in a row each part has kept its looks, so call it once a frame. A new
// or changed part starts at 0. The answers are in the order of `parts`.
std::vector<bool> StillSolids::StandingStill(std::span<const Part> parts) {
    std::unordered_map<uint64_t, History> seen;
    std::vector<bool> still;
    for (const Part& part : parts) {
        const auto known = m_History.find(part.identity);
        History history{part.looks, 0};
        if (known != m_History.end() && known->second.looks == part.looks) {
            history.framesSame = known->second.framesSame + 1;
        }
        seen[part.identity] = history;
        still.push_back(history.framesSame >= kFramesToStandStill);
    }
    // Parts not passed this time drop out here and start from 0 if they return.
    m_History = std::move(seen);
    return still;
}

bool StillSolids::Holds(uint64_t signature, const GpuTarget::Layout& shape) const {
    return m_Copy && m_Signature == signature && m_Copy->Shape() == shape;
}

// Needs a copy, so call it only after `Holds` has returned true or `Repaint` has run.
void StillSolids::Restore() const {
    CopyInto(*m_Copy);
}

void StillSolids::Forget() {
    m_History.clear();
    m_Signature.reset();
    m_Copy.reset();
}

// Leaves the copy bound and already noted under the new signature. The caller must fill it right
// away and then bind its own target again.
void StillSolids::Repaint(uint64_t signature, const GpuTarget::Layout& shape) {
    GpuTarget::Keep(m_Copy, shape).Bind();
    m_Signature = signature;
}

void StillSolids::CopyInto(GpuTarget& from) {
    from.DepthTexture().Bind(kFirstFreeUnit + 1);
    const GpuProgram& copy = Service<GpuDevice>().UseProgram("screen.vert", "copy.frag", "DEPTH");
    glUniform1i(copy.Location("uDepth"), kFirstFreeUnit + 1);
    // OpenGL writes depth only while the depth test is enabled, so it is on but lets everything
    // pass. `GL_LEQUAL` is put back for the solids drawn afterwards.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    glDepthMask(GL_TRUE);
    from.DrawColor(copy);
    glDepthFunc(GL_LEQUAL);
    // Neither stays bound for reading while the other is drawn into.
    for (const int unit : {kFirstFreeUnit, kFirstFreeUnit + 1}) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
}

void CameraView::Draw(FrameUniforms frame, bool paintBackground, GpuGeometry& quadBuffers) const {
    const bool shadows = frame.shadowStrength > 0;
    Service<GpuDevice>().SetFrame(Framed(frame));
    // Over a cleared depth and no solids, the depth test lets everything through: it is left out, depth and all.
    const bool depth = !m_Solids.empty();
    Clear(paintBackground, depth);
    DrawSolids(shadows, [](size_t) { return true; });
    // `DrawSolids` enables the test even with an empty list. Depth was not cleared in this case,
    // so leftovers in it could hide the sky.
    if (!depth) {
        glDisable(GL_DEPTH_TEST);
    }
    if (paintBackground) {
        DrawSky();
    }
    DrawBlended(Framed(frame), quadBuffers, depth);
}

// Draws the solids that stand still from the copy in `still`, repainting it first if its signature
// or shape no longer fits, then the remaining solids and the blended runs on top. The background
// is always painted. `bindTarget` must bind the target that the picture is meant for.
void CameraView::Draw(FrameUniforms frame, GpuGeometry& quadBuffers, StillSolids& still, const GpuTarget::Layout& shape,
                      const std::function<void()>& bindTarget, uint64_t extra) const {
    const bool shadows = frame.shadowStrength > 0;
    // Solids that read the clock always change; the others are kept once they have stood still for a while.
    std::vector<StillSolids::Part> parts;
    // Leads from a part back to its solid. If solid 1 of three reads the clock, this is {0, 2},
    // and `standing[1]` speaks of solid 2.
    std::vector<size_t> owners;
    for (size_t i = 0; i < m_Solids.size(); ++i) {
        if (!Moves(m_Solids[i], shadows)) {
            parts.push_back(PartOf(m_Solids[i]));
            owners.push_back(i);
        }
    }
    const std::vector<bool> standing = still.StandingStill(parts);
    std::vector<bool> kept(m_Solids.size(), false);
    Signature signature;
    FrameUniforms timeless = Framed(frame);
    // With the running time in it, the signature would differ each frame. The kept solids don't
    // read the clock, so it can be left out. The view matrix does count, so a moving camera causes
    // a repaint.
    timeless.time = 0;
    signature.Add(timeless);
    signature.Add(m_Camera.background);
    signature.Add(m_Camera.skyColor);
    signature.Add(extra);
    Material::Globals().AddTo(signature);
    for (size_t i = 0; i < parts.size(); ++i) {
        if (standing[i]) {
            kept[owners[i]] = true;
            // Only kept solids count, so one that joins or leaves them changes the signature and
            // the copy is painted anew.
            signature.Add(parts[i].identity);
            signature.Add(parts[i].looks);
        }
    }

    Service<GpuDevice>().SetFrame(Framed(frame));
    if (!still.Holds(signature.Value(), shape)) {
        still.Repaint(signature.Value(), shape);
        Clear(true, true);
        DrawSolids(shadows, [&](size_t i) { return kept[i]; });
        // The sky covers only what no solid does and leaves the depth alone, so solids drawn later still cover it.
        DrawSky();
    }
    // `Repaint` may have left the copy bound, so the real target is bound before anything is
    // copied into it. The depth restored with the picture then lets the remaining solids pass
    // behind the kept ones.
    bindTarget();
    still.Restore();
    DrawSolids(shadows, [&](size_t i) { return !kept[i]; });
    DrawBlended(Framed(frame), quadBuffers);
}

// Sums up all that goes into the picture, so that equal values stand for equal pictures. Gives
// nothing as soon as one mesh run reads the clock, as its picture changes even when its data does
// not.
std::optional<uint64_t> CameraView::Looks(const FrameUniforms& frame) const {
    Signature signature;
    const auto addMeshes = [&](const MeshRun& run) {
        const StillSolids::Part part = PartOf(run);
        signature.Add(part.identity);
        signature.Add(part.looks);
        return !Moves(run, frame.shadowStrength > 0);
    };
    FrameUniforms framed = Framed(frame);
    framed.time = 0;
    signature.Add(framed);
    signature.Add(m_Camera.background);
    signature.Add(m_Camera.skyColor);
    if (m_Camera.target) {
        signature.Add(m_Camera.target->Width());
        signature.Add(m_Camera.target->Height());
    }
    Material::Globals().AddTo(signature);
    for (const MeshRun& run : m_Solids) {
        if (!addMeshes(run)) return std::nullopt;
    }
    for (const auto& entry : m_Blended) {
        signature.Add(entry.index());
        if (const auto* run = std::get_if<MeshRun>(&entry)) {
            if (!addMeshes(*run)) return std::nullopt;
            continue;
        }
        const QuadRun& quads = std::get<QuadRun>(entry);
        signature.Add(quads.vertices.data(), quads.vertices.size() * sizeof(QuadRun::Vertex));
        signature.Add(quads.indices.data(), quads.indices.size() * sizeof(uint32_t));
        for (const Texture* texture : quads.textures) {
            signature.Add(texture);
            // The address alone would miss new texels in the same texture; the revision tells them
            // apart.
            signature.Add(texture ? texture->Revision() : 0);
        }
        signature.Add(quads.hasPictures);
        signature.Add(quads.hasGlyphs);
    }
    return signature.Value();
}

// The identity finds a run again in the next frame and uses what `AddMesh` matches runs by; the
// looks tell whether it has changed. A door that swings keeps its identity but gets new looks, so
// its count in `StandingStill` falls back to 0.
StillSolids::Part CameraView::PartOf(const MeshRun& run) {
    Signature identity;
    identity.Add(run.mesh->Gpu().Serial());
    identity.Add(run.material);
    identity.Add(run.mirrored);
    Signature looks;
    run.material->AddTo(looks);
    // The instances are hashed as raw bytes. Padding in `MeshInstance` could make equal ones look
    // different.
    looks.Add(run.instances.data(), run.instances.size() * sizeof(MeshInstance));
    return {identity.Value(), looks.Value()};
}

FrameUniforms CameraView::Framed(FrameUniforms frame) const {
    frame.viewProjection = m_ViewProjection;
    frame.eye = Vec4(eye, 1);
    frame.forward = Vec4(forward, 0);
    frame.hazeColor = m_Camera.hazeColor;
    frame.hazeStart = m_Camera.hazeStart;
    // Haze from 60 to 200 gives 1 / 140. The lower bound keeps the scale finite and positive, at
    // most 1000, when the end is not beyond the start.
    frame.hazeScale = 1 / std::max(m_Camera.hazeEnd - m_Camera.hazeStart, 0.001f);
    return frame;
}

/// The depth when it is used, and the picture too when it paints the background.
void CameraView::Clear(bool paintBackground, bool depth) const {
    const Color& clear = m_Camera.background;
    // Colour is multiplied by alpha beforehand: (1, 0.5, 0) at alpha 0.5 clears to (0.5, 0.25, 0).
    // A target keeps the alpha, while the screen is made opaque.
    glClearColor(clear.r * clear.a, clear.g * clear.a, clear.b * clear.a, m_Camera.target ? clear.a : 1);
    const GLbitfield buffers = (depth ? GL_DEPTH_BUFFER_BIT : 0) | (paintBackground ? GL_COLOR_BUFFER_BIT : 0);
    if (buffers != 0) {
        glClear(buffers);
    }
}

void CameraView::DrawSolids(bool shadows, const std::function<bool(size_t)>& chosen) const {
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (size_t i = 0; i < m_Solids.size(); ++i) {
        if (chosen(i)) {
            DrawMeshes(m_Solids[i], false, shadows);
        }
    }
}

void CameraView::DrawBlended(const FrameUniforms& frame, GpuGeometry& quadBuffers, bool depthTest) const {
    const bool shadows = frame.shadowStrength > 0;
    (depthTest ? glEnable : glDisable)(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    for (const auto& run : m_Blended) {
        if (const auto* quads = std::get_if<QuadRun>(&run)) {
            quads->Draw(quadBuffers, &frame);
        } else {
            DrawMeshes(std::get<MeshRun>(run), true, shadows);
        }
    }
    // `glClear` obeys the depth mask, so leaving it off would keep the next clear from touching
    // the depth.
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
}

/// Only where no solid is, as it lies on the far plane.
void CameraView::DrawSky() const {
    if (m_Camera.skyColor.a <= 0) {
        return;
    }
    glDepthMask(GL_FALSE);
    GpuDevice& device = Service<GpuDevice>();
    const GpuProgram& program = device.UseProgram("screen.vert", "sky.frag");
    // Passes four floats starting at `r`, so the members of `Color` must stay in the order r, g,
    // b, a without gaps.
    glUniform4fv(program.Location("uBottom"), 1, &m_Camera.background.r);
    glUniform4fv(program.Location("uTop"), 1, &m_Camera.skyColor.r);
    glDisable(GL_CULL_FACE);
    device.DrawScreen();
    glDepthMask(GL_TRUE);
}

// The text selects the shader variant, so `Moves` and `DrawMeshes` must both build it here to
// speak of the same program. An additive material with shadows and a main texture gives "ADDITIVE
// SHADOWS MAIN_TEXTURE".
std::string CameraView::Defines(const Material& material, bool blended, bool shadows) {
    const char* blend = material.blend == BlendMode::Additive ? "ADDITIVE" : blended ? "BLENDED" : "";
    return fmt::format("{}{}{}", blend, shadows ? " SHADOWS" : "",
                       material.GetTexture("_MainTex") ? " MAIN_TEXTURE" : "");
}

/// Whether a solid's picture changes from frame to frame on its own.
bool CameraView::Moves(const MeshRun& run, bool shadows) {
    const std::string fragment = run.material->shader + ".frag";
    const std::string defines = Defines(*run.material, false, shadows);
    GpuDevice& device = Service<GpuDevice>();
    const std::vector<MeshSection>& sections = run.mesh->Data().sections;
    if (sections.empty()) {
        return device.Program("mesh.vert", fragment, defines).ReadsTime();
    }
    // Each section has a variant of its own, and a single one that reads the clock makes the whole
    // run count as moving.
    return std::ranges::any_of(sections, [&](const MeshSection& section) {
        return device.Program("mesh.vert", fragment, defines + ' ' + section.define).ReadsTime();
    });
}

void CameraView::DrawMeshes(const MeshRun& run, bool blended, bool shadows) {
    const Material& material = *run.material;
    const std::string defines = Defines(material, blended, shadows);
    (material.twoSided ? glDisable : glEnable)(GL_CULL_FACE);
    // Clockwise triangles face the front; mirroring reverses them on the screen, so the rule is
    // reversed too.
    glFrontFace(run.mirrored ? GL_CCW : GL_CW);
    GpuDevice& device = Service<GpuDevice>();
    const std::vector<MeshSection>& sections = run.mesh->Data().sections;
    if (sections.empty()) {
        device.UseProgram("mesh.vert", material.shader + ".frag", defines).Apply(material, Material::Globals());
        run.mesh->Gpu().Draw(run.instances);
    }
    for (const MeshSection& section : sections) {
        device.UseProgram("mesh.vert", material.shader + ".frag", defines + ' ' + section.define)
            .Apply(material, Material::Globals());
        run.mesh->Gpu().Draw(run.instances, &section);
    }
}
