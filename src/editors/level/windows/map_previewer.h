#pragma once

#include "battle/map/map_fwd.h"
#include "core/framework/singleton.h"
#include "core/shell/game_state_manager.h"

class Button;
class KM_GameData;

namespace Kesh::Qyv::LevelEditor {

/// Carries the map being edited into a test battle and back. It lives only while the level editor or its test
/// battle is open, so that campaign battles are fought on their own maps.
class KM_MapPreviewer final : public MyTools_GenericSingleton<KM_MapPreviewer> {
public:
    using Base = MyTools_GenericSingleton<KM_MapPreviewer>;

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

    /// The map to test travels in the battle's test slot: the map loader builds from it, the editor empties it when it
    /// takes the map back, and the previewer empties it when the player leaves for any other scene.
    static std::shared_ptr<const KM_MapData>& MapToTest();
    /// The map that a battle opened now would be fought on: only while a test battle runs.
    static std::shared_ptr<const KM_MapData> MapUnderTest();
    bool IsTesting() const { return m_IsTesting; }

    /// Refuses, with a message, a map that lacks either base.
    void TestMap();
    void QuitPreview();
    void SetTestSceneUI(bool status);

    /// Why the map cannot be played, or an empty text.
    static std::string FindMissingBase(const KM_MapData& map);

private:
    void OnSceneLoaded(const std::string& sceneName);
    void RestorePlayersRun();

    std::string m_LevelEditorSceneName;
    Ref<Button> m_TestMapButton;
    Ref<Button> m_QuitPreviewButton;
    bool m_IsTesting = false;
    /// The interface state of the last frame: a battle may open on the end state that the previous one left.
    KM_GameStateManager::State m_LastState = KM_GameStateManager::State::NEGATIVE;
    /// The run that was in memory before the stand-in run of the test replaced it.
    std::shared_ptr<KM_GameData> m_PlayersRun;
};

}  // namespace Kesh::Qyv::LevelEditor

using Kesh::Qyv::LevelEditor::KM_MapPreviewer;
