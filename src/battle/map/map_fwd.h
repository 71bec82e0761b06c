#pragma once

// The map and camera classes that live in namespaces. Include this in place of declaring one of them.

namespace Kesh::Qyv::LevelEditor {
struct KM_GridData;
struct KM_MapData;
struct KM_PlacedAddEntityData;
struct KM_PlacedPropsData;
class KM_BlendShader;
class KM_GridHelper;
class KM_GridMarker;
class KM_MapLoader;
class KM_PropsDataLoader;
class KM_SO_ThemeDatabase;
}  // namespace Kesh::Qyv::LevelEditor

namespace Kesh::Qyv::IsometricCamera {
class KM_IsometricCamera;
class KM_IsometricCameraController;
}  // namespace Kesh::Qyv::IsometricCamera

using Kesh::Qyv::IsometricCamera::KM_IsometricCamera;
using Kesh::Qyv::IsometricCamera::KM_IsometricCameraController;
using Kesh::Qyv::LevelEditor::KM_BlendShader;
using Kesh::Qyv::LevelEditor::KM_GridData;
using Kesh::Qyv::LevelEditor::KM_GridHelper;
using Kesh::Qyv::LevelEditor::KM_GridMarker;
using Kesh::Qyv::LevelEditor::KM_MapData;
using Kesh::Qyv::LevelEditor::KM_MapLoader;
using Kesh::Qyv::LevelEditor::KM_PlacedAddEntityData;
using Kesh::Qyv::LevelEditor::KM_PlacedPropsData;
using Kesh::Qyv::LevelEditor::KM_PropsDataLoader;
using Kesh::Qyv::LevelEditor::KM_SO_ThemeDatabase;
