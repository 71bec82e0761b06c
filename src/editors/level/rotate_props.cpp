/*
 * Turns its object every frame by an angle scaled with the frame's time, so the pace does not
 * depend on the frame rate.
 */
#include "editors/level/rotate_props.h"

namespace Kesh::Qyv::LevelEditor {

void KM_RotateProps::Describe(Fields& fields) {
    fields("m_RotationSpeed", m_RotationSpeed);
}

void KM_RotateProps::OnFrame() {
    // Multiplying from the left keeps the axis the world's, even for a tilted object.
    m_Transform->SetRotation(AngleAxis(m_RotationSpeed * Time::Delta(), kUp) * m_Transform->Rotation());
}

REGISTER_TYPE(KM_RotateProps);

}  // namespace Kesh::Qyv::LevelEditor
