"""Armies, spawn patterns, battles, bosses and reward tiers."""

import sheets
from oven import BakeError
from sheet_assets.combatants import BOSS_ARCHETYPE
from sheet_assets.links import look_up

RARITIES = ["common", "uncommon", "rare", "epic"]
REWARD_KINDS = ["squad", "spell", "utility", "relic"]


def army_archetype(army, squads):
    if any(squad["archetype"] == BOSS_ARCHETYPE for squad in squads):
        return "Boss"
    return "Ranged" if "_ranged_" in army["id"] else "Melee"


def armies(assets, roster):
    made, archetypes = {}, {}
    for army in sheets.rows(assets, "EnemyArmy"):
        archetype = army_archetype(army, [look_up(roster.squads, name, "squad") for name in army["squadList"]])
        archetypes[f"ArmyArchetype_{archetype}"] = {"type": "KM_SO_EnemyArmyArchetype", "m_ArchetypeName": archetype}
        made[army["id"]] = {"type": "KM_SO_EnemyArmyData", "m_ArmyID": army["id"], "m_ArmyName": army["name"],
                            "m_Archetype": f"ArmyArchetype_{archetype}", "m_SquadList": army["squadList"]}
    database = {"type": "KM_SO_EnemyArmyDataDatabase", "enemyArmyDataList": list(made)}
    return made | archetypes | {"EnemyArmyDatabase": database}


def spawn_chunk(row):
    weights, total = [], 0
    for weight in row["squadSpawnWeights"]:
        weights.append({"m_Weight": weight, "m_WeightRange": {"minValue": total, "maxValue": total + weight}})
        total += weight
    return {"m_SquadToSpawn": row["squadPerChunk"], "m_ChunkDuration": row["chunkDuration"],
            "m_SquadSpawnWeights": weights, "m_TotalWeight": total}


def patterns(assets):
    """A pattern loops where its first row says."""
    made = {}
    for row in sheets.rows(assets, "EnemySpawnPattern"):
        pattern = made.setdefault(row["patternID"], {
            "type": "KM_SO_EnemySpawnPattern", "m_PaternId": row["patternID"], "m_PaternName": row["patternName"],
            "m_LoopStartIndex": row["loopStartIndex"], "m_EnemySpawnChunks": []})
        pattern["m_EnemySpawnChunks"].append(spawn_chunk(row))
    return made


def battle_asset(row, links):
    if len(row["relics"]) != len(row["relicsCount"]):
        raise BakeError(f"{row['id']} needs one count for each relic")
    return {
        "type": "KM_SO_BattleData",
        "m_BattleID": row["id"],
        "m_IsRandomBattle": row.get("isRandomBattle", False),
        "m_RandomWeight": row.get("randomWeight", 0),
        "m_Biome": row["biome"].upper(),
        "m_Tier": row["tier"],
        "m_ObjectiveList": links.assets(row["objectives"]),
        "m_RelicDataList": [{"m_RelicData": relic, "m_RelicCount": count}
                            for relic, count in zip(row["relics"], row["relicsCount"]) if links.asset(relic)],
        "m_MapDataList": links.assets(row["mapIDs"]),
        "m_ArmyDataList": row["armyIDs"],
        "m_SpawnPatternList": row["patternIDs"],
    }


def battles(assets, links):
    made = {row["id"]: battle_asset(row, links) for sheet in sheets.BATTLE_SHEETS for row in sheets.rows(assets, sheet)}
    return made | {"BattleDatabase": {"type": "KM_SO_BattleDataList", "m_DataList": list(made)}}


def boss_names(assets, roster):
    return {boss: roster.unit(row["unit"])["name"] for boss, row in sheets.supplement(assets, "bosses").items()}


def medallion(boss):
    return f"portrait_{boss.removeprefix('boss_')}_medallion"


def bosses(assets, roster, links):
    made = {boss: {"type": "KM_SO_Boss", "bossID": boss, "bossName": name, "bossSprite": links.sprite(medallion(boss)),
                   "bossBattleIDList": {"idList": []}, "eliteBattleIDList": []}
            for boss, name in boss_names(assets, roster).items()}
    for battle in sheets.rows(assets, "SpecialBattleDatabase"):
        boss = look_up(made, battle["bossID"], "boss")
        if battle["battleType"] == "BOSS":
            boss["bossBattleIDList"]["idList"].append(battle["id"])
        else:
            tiers = boss["eliteBattleIDList"]
            tiers += [{"idList": []} for _ in range(battle["tier"] - len(tiers))]
            tiers[battle["tier"] - 1]["idList"].append(battle["id"])
    return made | {"BossDatabase": {"type": "KM_SO_BossDatabase", "m_BossList": list(made)}}


def tier_rewards(row):
    chances = {f"{rarity}{kind.title()}Chance": row.get(f"{kind}_{rarity}", 0)
               for kind in REWARD_KINDS for rarity in RARITIES}
    return {"rewardTier": row["tier"], "soulReward": {"minValue": row["minSoul"], "maxValue": row["maxSoul"]},
            "upgradedCardChance": row["upgraded_chance"], **chances}


def rewards(assets):
    lists = {f"{battle}BattleTierRewardList":
             [tier_rewards(row) for row in sheets.rows(assets, f"{battle.title()}BattleCardDistribution")]
             for battle in ("random", "elite", "boss")}
    return {"_RewardTiers": {"type": "KM_SO_TierConfiguration", **lists}}
