#pragma once

#include "engine/engine.h"

namespace Kesh::Qyv::LevelEditor {

/// Spins its object about the world's vertical axis.
class KM_RotateProps final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override { m_Transform = Object(); }
    void OnFrame() override;

private:
    Ref<SceneObject> m_Transform;
    /// Degrees a second.
    float m_RotationSpeed = 1;
};

}  // namespace Kesh::Qyv::LevelEditor

using Kesh::Qyv::LevelEditor::KM_RotateProps;
