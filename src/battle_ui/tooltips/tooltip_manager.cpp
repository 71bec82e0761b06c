/*
 * Shows a request's entries as pooled text boxes and one card picture, then moves the stack beside
 * the pointer and reveals it. ShowTooltips starts a routine that first fills the widgets, waits a
 * short real-time delay, places their holder and fades them in. Boxes stay in m_ActiveTextTooltips
 * across requests until HideTooltips clears it, which also hands back a borrowed unit rig.
 */
#include "battle_ui/tooltips/tooltip_manager.h"

#include "battle_ui/previews/unit_model_viewer.h"
#include "battle_ui/tooltips/tooltip_ui.h"
#include "cards/data/spell_data.h"
#include "cards/data/squad_data.h"
#include "cards/data/utility_card_data.h"
#include "cards/relics/relic_data.h"
#include "core/shell/scene_names.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/ui.h"
#include "engine/world/scenes.h"

REGISTER_TYPE(KM_TooltipManager);

namespace {

constexpr int kPooledTooltips = 2;
constexpr float kShowDelay = 0.1f;
constexpr float kPointerGap = 50;
constexpr float kBattleCardScale = 0.6f;
constexpr float kBattleRelicScale = 0.8f;

bool InBattle() {
    return Scenes::ActiveName() == KM_SceneNames::BATTLESCENE;
}

/// Two entries with the same identity show the same thing. A picture of nothing has none.
std::optional<std::string> IdentityOf(const KM_TooltipContent& content) {
    // The prefixes keep a card and a relic with equal ids apart. A text counts by its title alone,
    // so its description plays no part.
    if (const auto* text = std::get_if<KM_TooltipTextContent>(&content)) return "text " + text->title;
    const auto& picture = std::get<KM_TooltipCardContent>(content);
    if (picture.cardData) return "card " + picture.cardData->CardID();
    if (picture.relicData) return "relic " + picture.relicData->RelicID();
    return std::nullopt;
}

}  // namespace

void KM_TooltipManager::Describe(Fields& fields) {
    fields.Required("m_AllTooltipsHolder", m_AllTooltipsHolder).Required("m_TooltipPrefab", m_TooltipPrefab);
    fields.Required("m_TextTooltipsHolder", m_TextTooltipsHolder).Required("m_ActiveCardTooltip", m_ActiveCardTooltip);
}

void KM_TooltipManager::OnCreated() {
    MonoSingleton::OnCreated();
    if (m_TooltipPrefab) m_ObjectPooler.PoolObject(m_TooltipPrefab, m_TextTooltipsHolder, kPooledTooltips);
}

void KM_TooltipManager::ShowTooltips(std::vector<KM_TooltipContent> contents) {
    if (!contents.empty()) StartRoutine(DoShowTooltips(std::move(contents)));
}

// Takes the list by value, so the routine owns it across the wait. Walking from the back, {A, B,
// A} shows the last A, then B, and skips the first A. An entry with no identity does not reach
// ShowEntry.
Routine KM_TooltipManager::DoShowTooltips(std::vector<KM_TooltipContent> contents) {
    std::set<std::string> shown;
    for (auto content = contents.rbegin(); content != contents.rend(); ++content) {
        const std::optional<std::string> identity = IdentityOf(*content);
        if (identity && shown.insert(*identity).second) ShowEntry(*content);
    }

    co_await WaitRealSeconds(kShowDelay);
    AdjustTooltipsPos();
    // The list is read after the wait, so boxes cleared by HideTooltips in the meantime are not
    // faded in.
    for (const Ref<KM_TooltipTextUI>& tooltip : m_ActiveTextTooltips) tooltip->FadeIn();
    if (m_ActiveCardTooltip->IsActive()) m_ActiveCardTooltip->FadeIn();
}

void KM_TooltipManager::ShowEntry(const KM_TooltipContent& content) {
    if (const auto* text = std::get_if<KM_TooltipTextContent>(&content)) {
        TextTooltipFor(text->title)->Show(*text);
    } else if (const auto& picture = std::get<KM_TooltipCardContent>(content); picture.relicData) {
        ShowTooltipCard(picture.relicData);
    } else {
        ShowTooltipCard(picture.cardData, picture.showManaCost);
    }
}

// The set in DoShowTooltips covers one request; this search covers boxes still open from earlier
// ones, which then take the new text.
Ref<KM_TooltipTextUI> KM_TooltipManager::TextTooltipFor(const std::string& title) {
    for (const Ref<KM_TooltipTextUI>& tooltip : m_ActiveTextTooltips) {
        if (tooltip->GetTitleString() == title) return tooltip;
    }
    // HideTooltips switches the holder off, so it has to be on again before a box is used.
    m_TextTooltipsHolder->SetActive(true);
    return m_ActiveTextTooltips.emplace_back(m_ObjectPooler.GetPooled<KM_TooltipTextUI>());
}

void KM_TooltipManager::ShowTooltipCard(KM_SO_CardData* cardData, bool showManaCost) {
    // A second picture before a hide would otherwise keep the first one's rig out of the pool.
    m_ActiveCardTooltip->ReturnRig();
    // Shown first, because a spell's widget rewrites its cost when it is enabled.
    m_ActiveCardTooltip->Show(InBattle() ? kBattleCardScale : 1);
    if (auto* squad = dynamic_cast<KM_SO_SquadData*>(cardData)) {
        // Of the three kinds, a squad alone borrows a rig, which stays with the card widget until
        // ReturnRig.
        const Ref<KM_UnitModelViewer> rig = KM_UnitModelViewerManager::Instance()->GetFreeModelViewer();
        m_ActiveCardTooltip->AssignSquad(squad, rig, showManaCost);
    } else if (auto* spell = dynamic_cast<KM_SO_SpellData*>(cardData)) {
        m_ActiveCardTooltip->AssignSpell(spell, showManaCost);
    } else if (auto* utility = dynamic_cast<KM_SO_UtilityCardData*>(cardData)) {
        m_ActiveCardTooltip->AssignUtility(utility, showManaCost);
    }
}

void KM_TooltipManager::ShowTooltipCard(KM_SO_RelicData* relicData) {
    m_ActiveCardTooltip->AssignRelic(relicData);
    m_ActiveCardTooltip->Show(InBattle() ? kBattleRelicScale : 1);
}

void KM_TooltipManager::HideTooltips() {
    for (const Ref<KM_TooltipTextUI>& tooltip : m_ActiveTextTooltips) tooltip->Hide();
    m_ActiveTextTooltips.clear();
    if (m_TextTooltipsHolder) m_TextTooltipsHolder->SetActive(false);
    HideTooltipCard();
}

void KM_TooltipManager::HideTooltipCard() {
    if (!m_ActiveCardTooltip) return;
    m_ActiveCardTooltip->ReturnRig();
    m_ActiveCardTooltip->Hide();
}

// Clears the other two, so the relic icon is left as the one selected widget.
void KM_TooltipManager::SetRelicComponent(Ref<KM_RelicIconScript> icon) {
    selectedLevelUpReward = nullptr;
    selectedCardComponents = nullptr;
    selectedIconRelic = icon;
}

void KM_TooltipManager::SetLevelUpRewardIconComponent(Ref<KM_LevelUpRewardsIconScript> icon) {
    selectedIconRelic = nullptr;
    selectedLevelUpReward = icon;
}

Vec2 KM_TooltipManager::GetTooltipsSize() const {
    return m_AllTooltipsHolder->SizeDelta();
}

// On a 1920 x 1080 screen a pointer at (1500, 900) is right of and above the middle (960, 540), so
// place starts at (1450, 850). The pivot (1, 1) puts the stack's top right corner there, and it
// extends left and down.
void KM_TooltipManager::AdjustTooltipsPos() {
    const Vec2 pointer = Input::PointerPosition();
    const Vec2 screen(Screen::Width(), Screen::Height());
    const Vec2 middle = glm::floor(screen / 2.0f);
    const bool onRight = pointer.x > middle.x;
    const bool onTop = pointer.y > middle.y;
    const float height = GetTooltipsSize().y;
    const float previousY = m_AllTooltipsHolder->Position().y;

    Vec2 place = pointer + Vec2(onRight ? -kPointerGap : kPointerGap, onTop ? -kPointerGap : kPointerGap);
    if (onTop && previousY + height > screen.y) place.y = screen.y - height / 2 - kPointerGap;
    if (!onTop && previousY - height < 0) place.y = height / 2 + kPointerGap;

    // A tall stack would run off the far edge of the screen.
    const float shownHeight = std::min(height * m_AllTooltipsHolder->Object()->WorldScale().y, screen.y);
    // With a shown height of 700 and place.y at 550 in the upper half, place.y rises to 700, so
    // the bottom edge sits at 0. Capping the height at screen.y keeps this step from pushing the
    // top edge off the screen when the stack is taller than it.
    place.y = onTop ? std::max(place.y, shownHeight) : std::min(place.y, screen.y - shownHeight);

    m_AllTooltipsHolder->SetPivot({onRight ? 1 : 0, onTop ? 1 : 0});
    m_AllTooltipsHolder->SetPosition(Vec3(place, 0));
}
