// Small helpers for scenes that try out the battle and the world map.

#include "battle/map/map_data.h"
#include "battle/map/map_loader.h"
#include "core/save/persistents.h"
#include "core/shell/change_screen.h"
#include "core/shell/scene_names.h"
#include "engine/ui/ui.h"

/// Stands in for a battle: goes straight back to the world map with a result.
class KM_BattleTest final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("persistents", persistents); }
    void Win() { Finish(KM_BattlePersistents::BattleResult::WIN); }
    void Lose() { Finish(KM_BattlePersistents::BattleResult::LOSE); }

private:
    void Finish(KM_BattlePersistents::BattleResult result) const {
        persistents->battlePersistents().haveDoneBattle = true;
        persistents->battlePersistents().lastBattleResult = result;
        KM_ChangeScreen::Instance()->ChangeScreen(KM_SceneNames::WORLDMAP);
    }

    KM_SO_Persistents* persistents = nullptr;
};
REGISTER_TYPE(KM_BattleTest);

/// Shows the name of the loaded map.
class KM_BattleMapPrinter final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("m_MapLoader", m_MapLoader).Required("m_MapNameText", m_MapNameText);
    }
    void OnPhysicsStep() override {
        if (const KM_MapData* map = m_MapLoader->LoadedMapData()) m_MapNameText->SetText(map->m_MapName);
    }

private:
    Ref<KM_MapLoader> m_MapLoader;
    Ref<Label> m_MapNameText;
};
REGISTER_TYPE(KM_BattleMapPrinter);

/// Names a scene's player piece and the nodes that it moves between.
class KM_Movables final : public Component {
public:
    void Describe(Fields& fields) override { fields("m_PC", m_PC)("m_nodeGroup", m_nodeGroup); }
    Ref<SceneObject> PC() const { return m_PC; }
    Ref<SceneObject> nodeGroup() const { return m_nodeGroup; }

private:
    Ref<SceneObject> m_PC;
    Ref<SceneObject> m_nodeGroup;
};
REGISTER_TYPE(KM_Movables);
