/*
 * Plays everything between battles, one touch for each call of Act. Act looks for the open window,
 * hands it to the method that knows it, and falls back to the map when none is open. These methods
 * choose what to touch by path, and TapAny finds the object, waits for it and taps it. A false
 * result means that nothing was tapped, and the caller may try again later. Between calls the bot
 * remembers only its generator, the wish to surrender and the souls before its last purchase; the
 * rest is read afresh from the game.
 */
#include "drive/map_bot.h"

#include "battle_ui/widgets/card_face.h"
#include "campaign/nodes/node.h"
#include "campaign/world_map/world_map.h"
#include "cards/data/card_database.h"
#include "cards/data/evolutions.h"
#include "core/save/game_data.h"
#include "core/save/save_data_container.h"
#include "core/shell/game_state_manager.h"
#include "engine/ui/ui.h"

namespace {

using NodeType = KM_NodeData::NODETYPE;

constexpr int kHurtPercent = 65;
// How long TapAny lets its chosen object take to come within reach.
constexpr float kSettlingSeconds = 3;

bool IsOpen(const std::string& window) {
    return static_cast<bool>(Player::Find(window));
}

// Multiplies instead of dividing, so no fraction is lost: with a maximum of 100, a health of 64 is
// hurt and 65 is not.
bool IsHurt() {
    const KM_GameData& run = KM_SaveDataContainer::Run();
    return run.Health() * 100 < run.MaxHealth() * kHurtPercent;
}

// A card owned twice appears twice if its id is listed twice.
CardList Deck() {
    const KM_GameData& run = KM_SaveDataContainer::Run();
    CardList deck;
    const auto add = [&](KM_CardType kind, const std::vector<std::string>& ids) {
        for (const std::string& id : ids) deck.push_back(DatabaseOf(kind).GetCardDataById(id));
    };
    add(KM_CardType::SQUAD, run.GetAllOwnedSquadId());
    add(KM_CardType::SPELL, run.GetAllOwnedSpellId());
    add(KM_CardType::UTILITY, run.GetAllOwnedUtilityId());
    return deck;
}

bool CanEvolve(const KM_SO_CardData* card) {
    return !EvolutionsOf(*card).empty();
}

// Ranks a next node for Travel. An unhurt run ranks them all 0, which leaves the choice to the
// shuffle; a hurt one prefers a rest and takes an elite only when there is nothing else.
int Appeal(const Ref<KM_Node>& node) {
    const NodeType type = node->nodeData->m_NodeType;
    if (!IsHurt()) return 0;
    return type == NodeType::REST ? 1 : type == NodeType::ELITE ? -1 : 0;
}

}  // namespace

// The order of the tests is the order of precedence when several windows are open. A confirmation
// must come before the settings, or the bot would go on tapping the window underneath. The player
// is stored first because TapAny uses it.
bool MapBot::Act(Player& player) {
    m_Player = &player;
    if (IsOpen("RewardedVideo")) return false;
    if (IsOpen("Confirmation/Yes")) return TapAny("Confirmation/Yes");
    if (IsOpen("SettingsUI")) return TapAny("SettingsUI/Surrender");
    if (IsOpen("BuffBonusUI")) return TapAny("BuffBonusUI/Close");
    if (IsOpen("ItemUpgradePanel")) return PickUpgrade();
    if (IsOpen("ItemInfoPanel")) return TapAny("ItemInfoPanel/Command");
    if (IsOpen("PlayerInventoryUI")) return UseInventory();
    if (IsOpen("DraftingUI")) return Draft();
    if (IsOpen("RewardUI")) return TapAny("RewardUI/RewardLine*");
    if (IsOpen("WorldMapEnemyInfoUI")) return TapAny("WorldMapEnemyInfoUI/Start");
    if (IsOpen("EventUI"))
        return TapAny("EventUI/Shop") || TapAny("EventUI/Choice") || TapAny("EventUI/Battle") ||
               TapAny("EventUI/Continue");
    if (IsOpen("ShopUI")) return Shop();
    if (IsOpen("RestUI")) return Camp();
    return m_IsSurrendering ? TapAny("NavigationMenuUI/Settings") : Travel();
}

bool MapBot::PickUpgrade() {
    if (TapAny("ItemUpgradePanel/Continue")) return true;
    if (!IsOpen("ItemUpgradePanel/Hint")) return false;
    // When the roll succeeds but the button cannot be tapped, control falls through to a choice.
    // Draft and Shop use the same pattern.
    if (OneIn(8) && TapAny("ItemUpgradePanel/Redraw")) return true;
    return TapAny(OneIn(2) ? "LeftChoice/Face" : "RightChoice/Face");
}

bool MapBot::UseInventory() {
    if (IsOpen("PlayerInventoryUI/Relics/Face")) return TapAny("PlayerInventoryUI/Relics/Face");
    CardList cards = Deck();
    // Shuffled before the stable sort below, so cards of equal cost stay in random order while the
    // cheapest come first. For an upgrade there is no sort, and cards that cannot evolve are
    // dropped.
    m_Chance.Shuffle(cards);
    if (KM_GameStateManager::Instance()->currentState == KM_GameStateManager::State::INVENTORY_UPGRADE)
        std::erase_if(cards, std::not_fn(CanEvolve));
    else
        std::ranges::stable_sort(cards, {}, &KM_SO_CardData::ShopCost);
    for (const KM_SO_CardData* card : cards) {
        const std::string path = "PlayerInventoryUI/" + CardFace::Name(*card) + "/Face";
        // Only the first card found in the window is tried. It may lie outside the visible part of
        // the list, hence the scrolling.
        if (IsOpen(path)) return TapAny(path, true);
    }
    return TapAny("PlayerInventoryUI/Back");
}

bool MapBot::Draft() {
    if (OneIn(5) && TapAny("Offers/Info")) return true;
    return TapAny("Offers/Face");
}

bool MapBot::Shop() {
    if (OneIn(6) && TapAny("ShopUI/Remove")) return true;
    if (OneIn(8) && TapAny("ShopUI/Reroll")) return true;
    // The shop refuses a relic that the run already owns; a player would give up and leave.
    const bool wasRefused = std::exchange(m_SoulsBeforeBuying, -1) == KM_SaveDataContainer::Run().souls;
    if (!wasRefused && TapAny("Shelves/Buy", true)) {
        m_SoulsBeforeBuying = KM_SaveDataContainer::Run().souls;
        return true;
    }
    return TapAny("ShopUI/Leave");
}

// With a card that can evolve, the odds are 1/2 upgrade, 1/4 scavenge and 1/8 each for gather and
// destroy. Without one, they are 1/2, 1/4 and 1/4.
bool MapBot::Camp() {
    if (IsHurt()) return TapAny("RestUI/Rest");
    if (OneIn(2) && std::ranges::any_of(Deck(), CanEvolve)) return TapAny("RestUI/Upgrade");
    return TapAny(OneIn(2) ? "RestUI/Scavenge" : OneIn(2) ? "RestUI/Gather" : "RestUI/Destroy");
}

bool MapBot::Travel() {
    const Ref<KM_Node> here = KM_WorldMap::Instance()->currentNode;
    if (!here || here->m_NextNodes.empty()) return false;
    // A copy, because shuffling the node's own list would change the map.
    std::vector<Ref<KM_Node>> ways = here->m_NextNodes;
    m_Chance.Shuffle(ways);
    // max returns the first of equals, so the shuffle decides between nodes of the same appeal.
    return TapAny(std::ranges::max(ways, {}, Appeal)->Object()->Name(), true);
}

bool MapBot::TapAny(const std::string& path, bool mayScroll) {
    std::vector<Ref<SceneObject>> matches = Player::FindAll(path);
    m_Chance.Shuffle(matches);
    for (const Ref<SceneObject>& object : matches) {
        const Ref<Selectable> control = object->GetComponentInParent<Selectable>();
        const bool isWorthScrolling = mayScroll && control && control->Interactable();
        // Without scrolling, an object must be within reach already. With it, an interactable
        // control out of view is accepted too, and the wait below brings it in.
        if (!isWorthScrolling && !Player::ReachablePoint(object)) continue;
        const std::optional<Vec2> point =
            m_Player->WaitUntilReachable([&] { return std::vector{object}; }, kSettlingSeconds);
        // Gives up instead of trying the next match, so a call does not wait out the limit for one
        // object after another.
        if (!point) return false;
        Log::Info("autoplay taps {}", object->Path());
        m_Player->TapAt(*point);
        return true;
    }
    return false;
}
