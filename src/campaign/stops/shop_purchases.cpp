/*
 * Prices the shop's offers and carries out what the player buys. Buy checks an offer and passes it
 * to the card or the relic path; both use FinishTransaction to take the souls, note the purchase
 * on the node and mark the offer as sold, and then all prices are checked again. Whether the
 * inventory is full is measured before the new item goes in, and if so the player is sent on to
 * discard something. Paying to remove a card is a separate path, charged only once the card has
 * been discarded.
 */
#include "campaign/stops/shop_ui.h"

#include "battle_ui/previews/unit_model_viewer.h"
#include "battle_ui/widgets/card_drafting_vfx.h"
#include "battle_ui/widgets/card_inventory_buttons.h"
#include "battle_ui/widgets/item_inventory_general_ui.h"
#include "battle_ui/widgets/relic_inventory_button.h"
#include "campaign/nodes/node_data.h"
#include "campaign/world_map/world_map.h"
#include "cards/data/global_stats_mod.h"
#include "cards/data/spell_data.h"
#include "cards/data/squad_data.h"
#include "cards/data/utility_card_data.h"
#include "cards/relics/relic_data.h"
#include "cards/relics/relic_persistents.h"
#include "core/data_holders.h"
#include "core/game_parameters.h"
#include "core/save/game_data.h"
#include "core/save/save_data_container.h"
#include "core/shell/audio_manager.h"
#include "core/shell/game_state_manager.h"
#include "engine/ui/ui.h"
#include "frontend/details/info_panel.h"

namespace {

constexpr int kCardSeedCount = 1000;
constexpr float kLandedCardScale = 0.2f;

KM_GameData& Run() {
    return KM_SaveDataContainer::Run();
}

const KM_SO_GameParameters& Parameters() {
    return *ScripableDataSaver::Instance()->gameParameters;
}

// The class of the card decides where it goes; a card of none of these three classes adds nothing.
void AddToDeck(const KM_SO_CardData* card, int seed) {
    if (auto* squad = dynamic_cast<const KM_SO_SquadData*>(card)) Run().AddSquad(squad, seed);
    if (auto* spell = dynamic_cast<const KM_SO_SpellData*>(card)) Run().AddSpell(spell, seed);
    if (auto* utility = dynamic_cast<const KM_SO_UtilityCardData*>(card)) Run().AddUtility(utility, seed);
}

// A kind other than SQUAD and SPELL is treated as a utility card.
void StartDiscard(KM_CardType kind) {
    KM_WorldMap& map = *KM_WorldMap::Instance();
    if (kind == KM_CardType::SQUAD) return map.StartSquadDiscard();
    Log::Info("{}", kind == KM_CardType::SPELL ? "Spell inventory full, starts replacing"
                                               : "Utility inventory full, starts replacing");
    kind == KM_CardType::SPELL ? map.StartSpellDiscard() : map.StartUtilityDiscard();
}

}  // namespace

// An offer holds a card or a relic. Without a card the relic is read unchecked, so one of them
// must be set.
int KM_ShopUI::Offer::ShopCost() const {
    return card ? card->ShopCost() : relic->RelicShopCost();
}

const std::string& KM_ShopUI::Offer::Id() const {
    return card ? card->CardID() : relic->RelicID();
}

float KM_ShopUI::FinalPrice(const Offer& offer) const {
    const auto modifier = [&](const KM_SO_GlobalStatsMod* side) {
        return offer.card ? side->GetCardShopPriceMod(offer.card->CardType()) : side->Relic_ShopPriceMod();
    };
    const ScripableDataSaver& data = *ScripableDataSaver::Instance();
    const float cost = static_cast<float>(offer.ShopCost());
    // The modifiers of both sides are added before they are applied: a cost of 100 with 0.25 and
    // -0.5 gives 75. Strong reductions stop at 0.
    const float price = std::max(cost + cost * (modifier(data.PlayerStatsMod) + modifier(data.EnemyStatsMod)), 0.f);
    // The discount value is the percentage still to be paid, and 0 means no discount: 75 at a
    // value of 50 becomes 37.5. Relics are left out of it.
    return offer.card && m_discountValue != 0 ? price * static_cast<float>(m_discountValue) / 100 : price;
}

// The reference leads into the node's own data, so what a caller appends is recorded there.
std::vector<std::string>& KM_ShopUI::PurchaseList(const Offer& offer) const {
    KM_NodeShopData& shop = m_Node->m_NodeShopData;
    if (offer.relic) return shop.purchasedRelicIdList;
    if (offer.card->CardType() == KM_CardType::SQUAD) return shop.purchasedSquadIdList;
    return offer.card->CardType() == KM_CardType::SPELL ? shop.purchasedSpellIdList : shop.purchasedUtilityIdList;
}

// Navigation comes last, because the two checks before it change which buttons can be used.
void KM_ShopUI::CheckPrices() {
    CheckCardPrice();
    CheckDiscardPrice();
    SetShopNavigation();
}

void KM_ShopUI::CheckCardPrice() {
    for (int i = 0; i < Count(m_Offers); ++i) {
        const Offer& offer = m_Offers[i];
        // By widget, not by id: the unsold copy of a card bought once still shows whether it is within reach.
        if (offer.state == CardState::SOLD) continue;
        const float price = FinalPrice(offer);
        const float cost = static_cast<float>(offer.ShopCost());
        const bool affordable = price <= static_cast<float>(Run().souls);
        // Also back to normal: a relic just bought may have brought the price within reach.
        SetButtonState(i, affordable ? CardState::NORMAL : CardState::DISABLED);

        Color& color = offer.widget->ItemInventoryUI()->buyPriceText->color;
        color = m_NormalPriceTextColor;
        // The comparison is with the plain cost, and the lack of souls overrides it: 75 instead of
        // 100 shows the lower colour, but with only 60 souls the colour for too few.
        if (price != cost) color = price > cost ? m_HigherTextColor : m_LowerPriceTextColor;
        if (!affordable) color = m_NotEnoughSoulsPriceTextColor;
    }
}

void KM_ShopUI::CheckDiscardPrice() {
    const bool affordable = Run().souls >= Parameters().SHOP_DISCARD_PRICE;
    // OnClickDiscardButton tests this active state, so hiding the button also ends the offer.
    discardButton->SetActive(!m_Node->m_NodeShopData.havePurchasedDiscard);
    discardButton->SetInteractable(affordable);
    discardButtonPriceText->color = affordable ? m_NormalPriceTextColor : m_NotEnoughSoulsPriceTextColor;
}

void KM_ShopUI::Buy(int offerIndex) {
    const Offer& offer = m_Offers[offerIndex];
    // The state dates from the last price check, so the price is compared again with the souls
    // held now. A sold offer ends here too.
    if (offer.state != CardState::NORMAL || FinalPrice(offer) > static_cast<float>(Run().souls))
        return Log::Info("NOT ENOUGH MONEY");
    offer.card ? BuyCard(offerIndex) : BuyRelic(offerIndex);
    // The souls have changed, so other offers may have moved out of reach.
    CheckPrices();
}

void KM_ShopUI::BuyCard(int offerIndex) {
    // The offer is read again after FinishTransaction, so m_Offers must keep its elements in place
    // until this method ends.
    const Offer& offer = m_Offers[offerIndex];
    KM_AudioManager::Instance()->PlayBuySfx();
    if (infoPanel) infoPanel->HideAllInfoPanel();
    // The flight is only for show; without the effects object the purchase goes on.
    if (const auto flights = KM_CardDraftingVfx::insetace()) {
        flights->PlayDraftCardVfx({}, offer.widget->Position(), Vec3(1), Vec3(kLandedCardScale), 1);
    }

    // Measured before the card is added: with a limit of 30, the 30th card fits and the 31st leads
    // to a discard.
    const bool full = Run().GetDeckCardAmount() >= Parameters().STARTING_MAX_INVENTORY_DECK;
    // A generator of its own gives its first number, so the card's seed depends on
    // currentRandomSeed alone and the shared generator is not advanced.
    AddToDeck(offer.card, RandomGenerator(currentRandomSeed).Range(0, kCardSeedCount));
    FinishTransaction(offerIndex, full);
    if (full) StartDiscard(offer.card->CardType());
}

void KM_ShopUI::BuyRelic(int offerIndex) {
    KM_SO_RelicData* relic = m_Offers[offerIndex].relic;
    // Also with a full inventory: a second copy would be paid for, yet the relics keep one, and the record two.
    if (Run().CheckIfOwnRelic(relic->RelicID())) return Log::Info("Relic Already Owned");

    // Paid first, at the price shown: the relic itself may change the prices.
    const bool full = Count(Run().m_RelicSaveData) >= Parameters().STARTING_MAX_INVENTORY_RELIC;
    FinishTransaction(offerIndex, full);
    Run().AddRelic(relic);
    KM_SO_RelicPersistents& owned = *ScripableDataSaver::Instance()->RelicPersistents;
    owned.AddRelic(relic, false);
    owned.UpdateActiveRelics();
    // Redrawn only now, when the new relic is active and may have changed prices. With a full
    // inventory the bought widget has already left this list.
    for (const Ref<KM_ItemInventoryButton>& widget : itemButtonList)
        widget->UpdateButtonWithAssignedData(m_discountValue);

    if (!full) return;
    Log::Info("Relic inventory full, starts replacing");
    KM_WorldMap::Instance()->StartRelicDiscard(true);
}

void KM_ShopUI::FinishTransaction(int offerIndex, bool inventoryWasFull) {
    const Offer& offer = m_Offers[offerIndex];
    // Cut towards zero, so a price of 37.5 takes 37 souls. As Buy has checked the price, this
    // never exceeds what the player holds.
    KM_WorldMap::Instance()->AddSoulsFlat(-TruncateToInt(FinalPrice(offer)), false, false);
    PurchaseList(offer).push_back(offer.Id());
    SetButtonState(offerIndex, CardState::SOLD);
    // With room in the inventory the widget stays in place, shown as sold. The rest removes it
    // ahead of a discard.
    if (!inventoryWasFull) return;

    const Ref<SceneObject> object = offer.widget->Object();
    if (const auto squad = object->GetComponent<KM_SquadInventoryButton>(); squad && squad->UnitModelViewer()) {
        squad->UnitModelViewer()->SetActive(false);
    }
    // Compares scene objects rather than widgets, since the lists hold different widget types and
    // one object may stand in more than one of them.
    const auto leave = [&](auto&... lists) {
        (std::erase_if(lists, [&](const auto& widget) { return widget->Object() == object; }), ...);
    };
    leave(squadButtonList, spellButtonList, utilityButtonList, relicButtonList, itemButtonList);
    // Destroyed only after the lists have let go of it. The entry in m_Offers remains, which keeps
    // the other indices valid, and CheckCardPrice skips it as sold before touching its widget.
    Destroy(object);
}

void KM_ShopUI::OnClickDiscardButton() {
    if (!discardButton->IsActiveSelf()) return;
    if (Run().souls < Parameters().SHOP_DISCARD_PRICE) return Log::Info("Not Enough Money");
    // Nothing is charged yet: if the callback never runs, the player keeps the souls and the
    // offer.
    KM_WorldMap::Instance()->DiscardChosenCard(false,
                                               [shop = Ref<KM_ShopUI>(this)] { shop->FinishDiscardTransaction(); });
}

void KM_ShopUI::FinishDiscardTransaction() {
    KM_WorldMap::Instance()->AddSoulsFlat(-Parameters().SHOP_DISCARD_PRICE, false, false);
    // Must be set before CheckPrices, which hides the button by this flag.
    m_Node->m_NodeShopData.havePurchasedDiscard = true;
    KM_GameStateManager::Enter(KM_GameStateManager::State::SHOP_WORLD_MAP);
    CheckPrices();
}
