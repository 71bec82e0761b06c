#pragma once

#include "core/save/card_save_data.h"
#include "engine/engine.h"

class Canvas;
class Image;
class KM_Inventory_SquadDetailUI;
class KM_SO_GameParameters;
class KM_SO_SquadData;
class KM_SO_SquadDatabase;
class KM_SO_UnitArchetype;
class Label;
class PointerListener;

/// One slot of the squad strip: the squad's picture, level and experience, or "EMPTY".
class KM_WorldMapUnitButtonUI final : public Component {
public:
    using EnterAction = std::function<void(int index, KM_SO_SquadData* squad)>;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    void Init(int index, EnterAction mouseEnterAction, Action mouseExitAction);
    void AssignData(KM_SO_SquadData* squadData, std::optional<KM_SquadSaveData> squadSaveData);
    void UpdateButtons();
    void ClearData();
    void HighlightButton();
    void DehighlightButton();
    /// Null when the slot is empty.
    KM_SO_UnitArchetype* GetAssignedSquadDataArchetype() const;

    KM_SO_SquadData* AssignedSquadData() const { return assignedSquadData; }
    bool IsHighlighted() const;

private:
    void OnEnter();
    void OnExit();

    EnterAction _mouseEnterAction;
    Action _mouseExitAction;
    Ref<Image> unitImage;
    Ref<Label> levelText;
    Ref<Image> expFillBar;
    Ref<Label> expText;
    Ref<SceneObject> highlightImage;
    KM_SO_SquadData* assignedSquadData = nullptr;
    std::optional<KM_SquadSaveData> assignedSaveData;
    Ref<PointerListener> eventTrigger;
    int _index = 0;
};

/// A strip of the run's squads. Hovering a slot shows the squad's figures above it.
class KM_WorldMapUnitUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnFirstFrame() override;

    /// Only ever adds slots.
    void CreateButtonSlot(int slotAmount);
    /// One slot for each squad of the run's deck, in the deck's order; an empty deck shows one empty slot.
    void ShowRunSquads();
    void ShowDetailCardInfo(int index, KM_SO_SquadData* squadData);
    void HideDetailCardInfo();
    void StartHighlightUnit(const KM_SO_UnitArchetype* archetype);
    void StopHighlightUnit();

    const std::vector<Ref<KM_WorldMapUnitButtonUI>>& Buttons() const { return worldMapUnitButtonUIList; }

private:
    KM_SO_GameParameters* gameParameters = nullptr;
    Ref<KM_WorldMapUnitButtonUI> worldMapUnitButtonPrefab;
    std::vector<Ref<KM_WorldMapUnitButtonUI>> worldMapUnitButtonUIList;
    KM_SO_SquadDatabase* squadDatabase = nullptr;
    Ref<KM_Inventory_SquadDetailUI> cardDetailInfo;
    Ref<Canvas> mainCanvas;
};
