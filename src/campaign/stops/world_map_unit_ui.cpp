/*
 * Builds the strip of squad slots from the running game's deck and shows a squad's figures above
 * the slot under the pointer. The strip creates the slots and gives each two callbacks, through
 * which a slot reports that the pointer has come or gone. Filling a slot takes two steps:
 * AssignData stores the squad and UpdateButtons paints it. The databases are fetched in OnCreated
 * because ShowRunSquads needs them on the first frame.
 */
#include "campaign/stops/world_map_unit_ui.h"

#include "battle/units/unit_data.h"
#include "cards/data/squad_data.h"
#include "cards/data/squad_database.h"
#include "content/images/image_database.h"
#include "core/data_holders.h"
#include "core/save/game_data.h"
#include "core/save/save_data_container.h"
#include "engine/platform/screen.h"
#include "engine/ui/ui.h"
#include "frontend/details/inventory_squad_detail_ui.h"

REGISTER_TYPE(KM_WorldMapUnitButtonUI);
REGISTER_TYPE(KM_WorldMapUnitUI);

namespace {

/// Between the top of a slot and the bottom of the figures shown above it.
constexpr float DETAIL_GAP = 10;

/// A squad's picture is its first unit's head when the card names none.
Sprite* IconOf(const KM_SO_SquadData& squad) {
    // Mod squads are looked up by image ID and do not fall back to a unit's picture.
    if (squad.isMod)
        return KM_SenceScripableDataSaver::Instance()->imageDatabase->GetCardSpriteByID(squad.CardIconSpriteImageID());
    // A squad without members returns here too, since front() on an empty list is undefined; the
    // result is then null if the card has no icon. Otherwise the first unit's head is tried, then
    // its body, and a member without unit data gives null.
    if (squad.CardIcon() || squad.SquadMembers().empty()) return squad.CardIcon();
    const KM_SO_UnitData* unit = squad.SquadMembers().front().m_UnitData;
    return unit ? (unit->HeadSprite() ? unit->HeadSprite() : unit->BodySprite()) : nullptr;
}

}  // namespace

void KM_WorldMapUnitButtonUI::Describe(Fields& fields) {
    fields.Required("unitImage", unitImage).Required("levelText", levelText);
    fields.Required("expFillBar", expFillBar).Required("expText", expText);
    fields.Required("highlightImage", highlightImage).Required("eventTrigger", eventTrigger);
}

void KM_WorldMapUnitButtonUI::OnFirstFrame() {
    eventTrigger->onEnter.Add(this, &KM_WorldMapUnitButtonUI::OnEnter);
    eventTrigger->onExit.Add(this, &KM_WorldMapUnitButtonUI::OnExit);
    DehighlightButton();
}

void KM_WorldMapUnitButtonUI::OnEnter() {
    // An empty slot stays silent, so the strip is not asked to show the figures of a null squad.
    if (assignedSquadData && _mouseEnterAction) _mouseEnterAction(_index, assignedSquadData);
}

void KM_WorldMapUnitButtonUI::OnExit() {
    // Reported for an empty slot as well, so figures shown before the slot was cleared still get
    // hidden.
    if (_mouseExitAction) _mouseExitAction();
}

void KM_WorldMapUnitButtonUI::Init(int index, EnterAction mouseEnterAction, Action mouseExitAction) {
    _index = index;
    _mouseEnterAction = std::move(mouseEnterAction);
    _mouseExitAction = std::move(mouseExitAction);
}

void KM_WorldMapUnitButtonUI::AssignData(KM_SO_SquadData* squadData, std::optional<KM_SquadSaveData> squadSaveData) {
    // Only stores the squad; the slot looks the same until UpdateButtons runs.
    assignedSquadData = squadData;
    assignedSaveData = std::move(squadSaveData);
}

void KM_WorldMapUnitButtonUI::UpdateButtons() {
    if (!assignedSquadData) return ClearData();
    unitImage->sprite = IconOf(*assignedSquadData);
    unitImage->SetActive(true);
    levelText->SetText("Lv. " + std::to_string(assignedSquadData->CardLevel()));
}

void KM_WorldMapUnitButtonUI::ClearData() {
    assignedSquadData = nullptr;
    assignedSaveData.reset();
    unitImage->SetActive(false);
    expText->SetText("");
    expFillBar->fillAmount = 0;
    levelText->SetText("EMPTY");
}

void KM_WorldMapUnitButtonUI::HighlightButton() {
    highlightImage->SetActive(true);
}

void KM_WorldMapUnitButtonUI::DehighlightButton() {
    highlightImage->SetActive(false);
}

bool KM_WorldMapUnitButtonUI::IsHighlighted() const {
    return highlightImage->IsActiveSelf();
}

KM_SO_UnitArchetype* KM_WorldMapUnitButtonUI::GetAssignedSquadDataArchetype() const {
    return assignedSquadData ? assignedSquadData->Archetype() : nullptr;
}

void KM_WorldMapUnitUI::Describe(Fields& fields) {
    fields.Required("worldMapUnitButtonPrefab", worldMapUnitButtonPrefab).Required("cardDetailInfo", cardDetailInfo);
    fields("mainCanvas", mainCanvas);
}

void KM_WorldMapUnitUI::OnCreated() {
    const KM_SenceScripableDataSaver& data = *KM_SenceScripableDataSaver::Instance();
    gameParameters = data.gameParameters;
    squadDatabase = data.squadDatabase;
}

void KM_WorldMapUnitUI::OnFirstFrame() {
    // The canvas is optional in the scene data; without one, the root canvas of this object is
    // used.
    if (!mainCanvas) mainCanvas = Canvas::RootOf(*Object());
    HideDetailCardInfo();
    ShowRunSquads();
}

void KM_WorldMapUnitUI::CreateButtonSlot(int slotAmount) {
    while (Count(worldMapUnitButtonUIList) < slotAmount) {
        const auto button = worldMapUnitButtonUIList.emplace_back(Instantiate(worldMapUnitButtonPrefab, Object()));
        // The index is the count after the addition less one, so the third slot gets 2.
        // ShowDetailCardInfo finds the slot again by it, which works because slots are not removed
        // or reordered.
        button->Init(
            Count(worldMapUnitButtonUIList) - 1,
            [this](int index, KM_SO_SquadData* squad) { ShowDetailCardInfo(index, squad); },
            [this] { HideDetailCardInfo(); });
    }
}

void KM_WorldMapUnitUI::ShowRunSquads() {
    // Outside a run (a developer's preview of the window) the strip stays empty.
    std::vector<KM_SquadSaveData> squads;
    if (const Ref<KM_SaveDataContainer> saves = KM_SaveDataContainer::Instance(); saves && saves->IsGameDataAssigned())
        squads = saves->gameData->GetAllOwnedSquadSaveData();
    CreateButtonSlot(std::max(Count(squads), 1));
    for (int i = 0; i < Count(worldMapUnitButtonUIList); ++i) {
        KM_WorldMapUnitButtonUI& button = *worldMapUnitButtonUIList[i];
        KM_SO_SquadData* squad =
            i < Count(squads) ? squadDatabase->GetCardDataById<KM_SO_SquadData>(squads[i].m_CardID) : nullptr;
        // Slots beyond the deck, and squads whose lookup gives null, are emptied. With 5 slots
        // from an earlier call and 3 squads now, slots 3 and 4 show "EMPTY".
        if (squad)
            button.AssignData(squad, squads[i]);
        else
            button.ClearData();
        button.UpdateButtons();
    }
}

void KM_WorldMapUnitUI::ShowDetailCardInfo(int index, KM_SO_SquadData* squadData) {
    const KM_WorldMapUnitButtonUI& button = *worldMapUnitButtonUIList.at(index);
    cardDetailInfo->SetActive(true);
    const Vec2 panel = UiRect::Of(*cardDetailInfo->Object()).Size();
    const float buttonHeight = UiRect::Of(*button.Object()).Height();
    // Sizes are in canvas units but positions are in screen pixels, so each size is multiplied by
    // this before it is added to a position.
    const float scale = mainCanvas ? mainCanvas->ScaleFactor() : 1;
    const Vec3 at = button.Object()->Position();
    // A slot near the edge would push the figures off the screen.
    const float halfWidth = panel.x / 2 * scale;
    // The inner max keeps the upper limit from falling below the lower one, which std::clamp does
    // not allow. A panel 400 wide at scale 1.5 has a half width of 300: on a screen 1920 wide, a
    // slot at x 100 puts it at 300; on a screen 500 wide, both limits are 300.
    const float x = std::clamp(at.x, halfWidth, std::max(halfWidth, Screen::Width() - halfWidth));
    // Measured from centre to centre: a panel 200 high above a button 100 high, at scale 1.5, is
    // raised by (100 + 50 + 10) * 1.5 = 240.
    cardDetailInfo->Object()->SetPosition({x, at.y + (panel.y / 2 + buttonHeight / 2 + DETAIL_GAP) * scale, at.z});
    cardDetailInfo->AssignStats(squadData, nullptr);
}

void KM_WorldMapUnitUI::HideDetailCardInfo() {
    cardDetailInfo->SetActive(false);
}

void KM_WorldMapUnitUI::StartHighlightUnit(const KM_SO_UnitArchetype* archetype) {
    // The squad check matters when the archetype is null, since an empty slot also gives a null
    // archetype and would match. Slots lit by an earlier call stay lit until StopHighlightUnit.
    for (const auto& button : worldMapUnitButtonUIList)
        if (button->AssignedSquadData() && button->GetAssignedSquadDataArchetype() == archetype)
            button->HighlightButton();
}

void KM_WorldMapUnitUI::StopHighlightUnit() {
    for (const auto& button : worldMapUnitButtonUIList) button->DehighlightButton();
}
