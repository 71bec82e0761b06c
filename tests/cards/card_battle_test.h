#pragma once

#include "battle/buildings/building_runtime_sets.h"
#include "battle/flow/battle_resources.h"
#include "battle/units/squad_manager.h"
#include "battle_ui/hand/battle_card_ui.h"
#include "cards/data/global_stats_mod.h"
#include "cards/data/squad_data.h"
#include "cards/play/cards_manager.h"
#include "cards/relics/relic_persistents.h"
#include "engine/data/json.h"
#include "engine/data/serializer.h"
#include "engine/platform/screen.h"
#include "support/shipped_battle_test.h"

/// A shipped battle without relics, in which a test hands out cards and plays them by touch.
class CardBattleTest : public ShippedBattleTest {
public:
    static KM_CardsManager& Cards() { return *KM_CardsManager::Instance(); }
    static KM_SO_BattleResources& Mana() { return Assets::Get<KM_SO_BattleResources>("PlayerResource"); }
    static KM_SO_CardData* Card(const std::string& id) { return &Assets::Get<KM_SO_CardData>(id); }

    /// An asset written as in a data file.
    template <class T>
    static T* Inline(const char* json) {
        T* asset = nullptr;
        FieldReader("test", true).Read(Json::Parse(json).value(), FieldTypeOf<T*>(), &asset);
        return asset;
    }

protected:
    /// Returns once the opening hand lies still.
    void StartQuietBattle(const PracticeBattle& battle = {}) {
        battle.Prepare();
        for (auto* relics : Assets::All<KM_SO_RelicPersistents>()) relics->Reset();
        for (auto* hub : Assets::All<KM_SO_GlobalStatsMod>()) hub->ResetData();
        EnterBattle();
        StepUntil([] { return Cards().GetInHandCardsCount() > 0 && Cards().CanPlayCards(); });
    }

    BattleCardPtr Give(KM_SO_CardData* definition) {
        const BattleCards cards = Cards().GenerateCards({definition}, nullptr, nullptr);
        const RoutineHandle draw = Cards().StartRoutine(Cards().DoDrawCards(cards));
        StepUntil([&] { return !draw.IsRunning(); });
        StepSeconds(0.3f);
        return cards.front();
    }

    /// Pays for the card and drags it to the point, by default the middle of the screen.
    void Play(const BattleCardPtr& card, std::optional<Vec2> to = {}) {
        Mana().AddMana(static_cast<float>(card->GetUsageCost()));
        Step();
        const std::optional<Vec2> from = Player::ReachablePoint(card->CardUI()->Object());
        ASSERT_TRUE(from);
        Hands().Drag(*from, to.value_or(Vec2(Screen::Size()) * 0.5f));
        StepSeconds(1);
    }

    /// At that side's base.
    void Summon(const std::string& squadID, bool isPlayerSquad) {
        SummonAtBase(squadID, isPlayerSquad);
        StepSeconds(0.6f);
    }
};
