/*
 * Feeds card descriptions in JSON through the module loader's reader and checks the squads and
 * spells that come out. Each test starts from a fresh copy of the example module's squad, or from
 * a minimal spell node, changes a few fields and reads the card again. Results are compared with
 * the entries of the shared CardEffectsDatabase, which turns names in a file into effects,
 * targetings and circles.
 */
#include "battle/combat/attack.h"
#include "battle/units/unit_data.h"
#include "battle/units/unit_runtime_sets.h"
#include "cards/data/card_effects_database.h"
#include "cards/data/spell_data.h"
#include "cards/data/squad_data.h"
#include "cards/data/squad_database.h"
#include "cards/spells/spawn_squads.h"
#include "cards/spells/spell_effect.h"
#include "content/loading/event_mod_manager.h"
#include "content/loading/json_manager.h"
#include "engine/data/templates.h"
#include "engine/platform/files.h"
#include "support/game_test.h"

namespace {

/// Cards read as a module's files hold them, starting from the example module's squad.
class CardFiles : public GameTest {
protected:
    // The loader comes from a template because the reader hangs on it. The example squad is read
    // from the documentation folder beside the assets, so renaming its keys there breaks these
    // tests.
    void SetUp() override {
        GameTest::SetUp();
        loader = Instantiate(Templates::Get<KM_EventModManager>("content/module_loader"));
        const std::string example = Files::AssetFolder() + "/../docs/example_module/json/squad_data.json";
        squad = Json::Parse(*Files::Read(example)).value()["data"]["player_squad"]["jugglers"];
    }
    KM_JSONManager& Reader() const { return *loader->jsonManager; }
    static KM_SO_CardEffectsDatabase& Effects() {
        return Assets::Get<KM_SO_CardEffectsDatabase>("CardEffectsDatabase");
    }
    // Gives null when the reader returns no card or one of another kind.
    KM_SO_SquadData* Squad(const Json& node) const {
        return dynamic_cast<KM_SO_SquadData*>(
            Reader().LoadCardData("jugglers", node, KM_CardType::SQUAD, KM_Allegiance::PLAYER));
    }
    // Every call reads the node anew, so a field set beforehand shows in the result. The attack is
    // that of the squad's first member.
    const KM_SO_UnitAttack& AttackOf(const Json& node) const {
        return *Squad(node)->SquadMembers().at(0).m_UnitData->NormalAttackBehavior();
    }
    KM_SO_SpellData* Spell(const std::vector<std::string>& effects, const std::string& targeting = "SUMMON") const {
        Json node = Json::Parse(R"({"pool_type": "BASE"})").value();
        std::vector<Json> ids(effects.begin(), effects.end());
        node.Set("spell_effect", Json::Array(ids));
        node.Set("spell_targeting", targeting);
        return dynamic_cast<KM_SO_SpellData*>(
            Reader().LoadCardData("spell", node, KM_CardType::SPELL, KM_Allegiance::PLAYER));
    }
    /// The id of the first spell effect that the test says is of the kind wanted.
    std::string EffectWhere(const std::function<bool(const KM_SO_SpellEffect&)>& wanted) const {
        for (const KM_SO_SpellEffect* effect : Effects().spellEffectSOList)
            if (wanted(*effect)) return effect->spellEffectID;
        // An empty id means that no effect matched; the caller has to check for it before building
        // a spell.
        return "";
    }

    Ref<KM_EventModManager> loader;
    Json squad;
};

TEST_F(CardFiles, PercentagesAndCommasAreReadAsTheEditorWritesThem) {
    squad.Set("crit_rate", "25");
    EXPECT_FLOAT_EQ(AttackOf(squad).CriticalRate(), 0.25f);
    // A comma serves as the decimal point: 12,5 percent is 0.125. Cut off at the comma it would be
    // 0.12.
    squad.Set("crit_rate", "12,5");
    EXPECT_FLOAT_EQ(AttackOf(squad).CriticalRate(), 0.125f);
    // The editor writes "ANYWHERE" for a new squad, which is no target of an attack.
    squad.Set("attack_targeting", "ANYWHERE");
    EXPECT_EQ(AttackOf(squad).TargetTo(), KM_SO_Attack::KM_TargetType::HOSTILES);
    squad.Set("attack_targeting", "FRIENDLIES");
    EXPECT_EQ(AttackOf(squad).TargetTo(), KM_SO_Attack::KM_TargetType::FRIENDLIES);
}

TEST_F(CardFiles, EvolutionsAreKeptOnceAndOnlyExactBehaviourNamesCount) {
    squad.Set("upgrade_to", Json::Array({"b", "a", "b"}));
    squad.Set("discard_behavior", "destroy");
    const KM_SO_SquadData* card = Squad(squad);
    // The repeated "b" is dropped and the order of first appearance stays, so this is not a sorted
    // set.
    EXPECT_EQ(card->CardUpgradeChoiceDataIDList(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(card->DiscardBehavior(), nullptr);
    squad.Set("discard_behavior", "DESTROY");
    EXPECT_EQ(Squad(squad)->DiscardBehavior(), Effects().cardDiscardBehavior_Destroy);
}

TEST_F(CardFiles, ARangedSquadWithAnUnknownMotionOrProjectileKeepsNoneAndTheBattleFliesItsDefault) {
    squad.Set("projectile_motion", "STRAIGHT");
    const auto* unknownMotion = dynamic_cast<const KM_SO_UnitAttackRanged*>(&AttackOf(squad));
    ASSERT_NE(unknownMotion, nullptr);
    EXPECT_EQ(unknownMotion->ProjectileMotion(), nullptr);
    // The motion is set to a known name again, so that the projectile is the one unknown left.
    // Both mistakes must still leave a ranged attack.
    squad.Set("projectile_motion", "DIRECT");
    squad.Set("projectile_prefab", "anvil");
    const auto* unknownProjectile = dynamic_cast<const KM_SO_UnitAttackRanged*>(&AttackOf(squad));
    ASSERT_NE(unknownProjectile, nullptr);
    EXPECT_FALSE(unknownProjectile->ProjectilePrefab());
    EXPECT_NE(unknownProjectile->ProjectileMotion(), nullptr);
}

TEST_F(CardFiles, ASpellsCircleFollowsItsFirstEffectThatChoosesOne) {
    // The typeid comparison matches the exact class, so an effect derived from the spawning one
    // does not count as it. Spawning is excluded here because it chooses a circle even without
    // target sets.
    const std::string untargeted = EffectWhere([](const KM_SO_SpellEffect& effect) {
        return effect.TargetedUnitSets().empty() && typeid(effect) != typeid(KM_SO_SE_SpawnSquads);
    });
    const std::string spawn =
        EffectWhere([](const KM_SO_SpellEffect& effect) { return typeid(effect) == typeid(KM_SO_SE_SpawnSquads); });
    const std::string atEnemies = EffectWhere([](const KM_SO_SpellEffect& effect) {
        // The check for an empty list has to come before front(), which needs an element.
        return typeid(effect) != typeid(KM_SO_SE_SpawnSquads) && !effect.TargetedUnitSets().empty() &&
               effect.TargetedUnitSets().front()->UnitAllegiance() == KM_Allegiance::ENEMY;
    });
    ASSERT_FALSE(untargeted.empty() || spawn.empty() || atEnemies.empty());
    const auto circle = [&](const char* name) { return Effects().GetMagicCircleByID(name); };

    // The untargeted effect chooses nothing, so the spawn behind it decides on blue. In the next
    // line the enemy effect stands first, and its red wins over the same spawn. With no effects at
    // all, green is the fallback.
    EXPECT_EQ(Spell({untargeted, spawn})->MagicCirclePrefab(), circle("MagicCircleBlue"));
    EXPECT_EQ(Spell({atEnemies, spawn})->MagicCirclePrefab(), circle("MagicCircleRed"));
    EXPECT_EQ(Spell({})->MagicCirclePrefab(), circle("MagicCircleGreen"));
    EXPECT_EQ(Spell({}, "SUMMON")->SpellTargetings(), Effects().summonableTargetingList);
    EXPECT_TRUE(Spell({}, "ANYWHERE")->SpellTargetings().empty());
}

}  // namespace
