"""Units, squad cards and buildings, with their attacks."""

import sheets
from sheet_assets.links import look_up
from sheet_assets.roster import STATIONARY_TIER

# The size only lifts the bar, on top of the scale: VERY_LARGE would put that of a scaled-up boss off the screen.
SIZES = {"small": "SMALL", "medium": "MEDIUM", "large": "LARGE", "cavalry": "LARGE", "boss": "LARGE"}
DOLL_SPRITES = {"m_HeadSprite": "head", "m_HeadBackSprite": "head_back", "m_bodySprite": "body",
                "m_BodyBackSprite": "body_back", "m_ArmLSprite": "arm_l", "m_ArmRSprite": "arm_r"}
BOSS_ARCHETYPE = "Boss"
KNOCKBACK = "AttackEffect_KnockbackExplosion"
DEFAULT_PROJECTILE_SPEED = 20
DEFAULT_MOTION = "RangedDirect"


def archetype_asset(name):
    return "Archetype_" + name.replace(" ", "")


def assets_for(field, abilities):
    return [ability["asset"] for ability in abilities if ability["field"] == field]


def identities(assets):
    names = [row["name"] for row in sheets.rows(assets, "Archetypes")] + [BOSS_ARCHETYPE]
    archetypes = {archetype_asset(name): {"type": "KM_SO_UnitArchetype", "m_ArchetypeName": name} for name in names}
    factions = {row["id"]: {"type": "KM_SO_Factions", "m_FactionID": row["id"], "m_FactionName": row["faction_name"]}
                for row in sheets.rows(assets, "Factions")}
    return archetypes | factions


def attack_fields(row, animation_time, on_hit, links):
    return {
        "m_Damage": {"minValue": row["minDamage"], "maxValue": row["maxDamage"]},
        "m_CriticalRate": row["criticalRate"],
        "m_CritDamageMultiplier": row["critDamageMultiplier"],
        "m_HitsPerAttack": row["hitsPerAttack"],
        "m_HitDelay": row["hitDelay"],
        "m_AttackCountBeforeRest": row["attackCountBeforeRest"],
        "m_RestTime": row["restTime"],
        "m_AttackRange": row["attackRange"],
        "m_AttackSpeed": row["attackSpeed"],
        "m_CastTime": row["castTime"],
        "m_AttackAnimTime": animation_time,
        "m_AttackCooldown": row["attackCooldown"],
        "m_OnHitEffects": [{"extends": name, "m_KnockbackPower": row["knockbackPower"]} if name == KNOCKBACK else name
                           for name in on_hit],
        # The radius in the area's name holds where aoeRange says otherwise.
        "m_AttackEffectRanges": links.assets([row["aoe"]]),
        "targetTo": row["targetTo"],
    }


def projectile_fields(row, projectile, links):
    return {
        "projectilePrefab": links.template(f"projectiles/{projectile}"),
        "projectileMotion": links.asset(row["attackMotion"] or DEFAULT_MOTION),
        "speed": row["speed"] or DEFAULT_PROJECTILE_SPEED,
        "deceleration": row["deceleration"],
        "lifetime": row["projectileLifetime"],
        "isPiercing": row["isPiercing"],
        "isHoming": row["isHoming"],
        "ignoreOtherThanTarget": row["ignoreOtherThanTarget"],
    }


def unit_attack(unit, roster, links):
    row = roster.attack(unit)
    on_hit = links.assets(assets_for("onHit", roster.abilities(unit)), unit["faction"])
    fields = attack_fields(row, row["attackAnimTime"], on_hit, links)
    # Whatever has a flight is a shot, even where the sheet calls it melee.
    if row["attackType"].lower() == "melee" and not row["attackMotion"]:
        return {"type": "KM_SO_UnitAttackMelee", **fields}
    shot = projectile_fields(row, roster.kind(unit)["projectile"], links)
    return {"type": "KM_SO_UnitAttackRanged", **fields, **shot}


def unit_asset(unit, roster, links):
    kind = roster.kind(unit)
    stationary = unit["tier"] == STATIONARY_TIER
    return {
        "type": "KM_SO_UnitData",
        "m_UnitId": unit["id"],
        "m_Tier": unit["tier"],
        "m_UnitName": unit["name"],
        "m_Archetype": archetype_asset(unit["archetype"]),
        "m_Faction": unit["faction"],
        "m_UnitSize": look_up(SIZES, unit["unitSize"], "size"),
        "m_IsBoss": unit["archetype"] == BOSS_ARCHETYPE,
        "m_IsTower": stationary,
        "m_UnitStats": {"m_HealthPoint": unit["health"], "m_Armor": unit["armor"], "m_Level": unit["level"],
                        "m_ViewDistance": unit["viewDistance"], "m_MoveSpeed": unit["moveSpeed"]},
        "m_UnitBehavior": links.asset("TowerState_Entry" if stationary else "UnitState_Entry"),
        "m_NormalAttackBehavior": unit_attack(unit, roster, links),
        "m_Abilities": links.assets(assets_for("ability", roster.abilities(unit)), unit["faction"]),
        "m_DeadBehavior": links.asset("UnitDead"),
        "m_RendererScale": kind["scale"],
        **{field: links.limb(f"{unit['id']}_{part}") for field, part in DOLL_SPRITES.items()},
        "m_AttackAnim": links.asset(f"AttackAnim_{kind['animation']}") if kind["animation"] else None,
        "m_AnimController": links.asset(kind["gait"]) if kind["gait"] else None,
    }


def units(roster, links):
    made = {name: unit_asset(unit, roster, links) for name, unit in roster.units.items()}
    return made | {"UnitDatabase": {"type": "KM_SO_UnitDatabase", "unitListDatabase": list(made)}}


def upgrades_of(squad):
    return [squad[column] for column in squad if column.startswith("spec_") and squad[column]]


def squad_asset(squad, bases, roster, links):
    members = roster.members(squad)
    leader = members[0][0]
    abilities = roster.abilities(leader)
    return {
        "type": "KM_SO_SquadData",
        "m_CardID": squad["id"],
        "m_CardName": squad["squadName"],
        "m_CardDesc": squad["description"],
        "m_CardIcon": links.sprite(f"{leader['id']}_card"),
        "m_CardTier": squad["tier"],
        "m_CardLevel": squad["level"],
        "m_UsageCost": squad["squadCost"],
        "m_CardEffects": links.assets(assets_for("cardEffect", abilities)),
        "m_DiscardBehavior": next(iter(links.assets(assets_for("discard", abilities))), None),
        "m_ShopCost": squad["squadShopCost"],
        "m_AppearInShop": squad["appearInShop"],
        "m_PoolType": "UNLOCKABLE" if squad["id"].startswith(roster.unlockable) else squad["pool"],
        "m_CardOwnership": squad["owner"],
        "m_CardUpgradeChoiceDataIDList": upgrades_of(squad),
        "m_ExpToLevelUp": squad["expToLevelUp"],
        "m_TrainingTime": squad["trainingTime"],
        "m_Archetype": archetype_asset(squad["archetype"]),
        "m_Faction": squad["faction"],
        "m_SquadUpgradeFrom": bases,
        "m_SquadUpgradeChoiceData": upgrades_of(squad),
        "m_SquadMembers": [{"m_UnitData": unit["id"], "m_Count": count, "m_UnitName": unit["name"],
                            "m_Icon": links.limb(f"{unit['id']}_head") or links.sprite(f"{unit['id']}_card")}
                           for unit, count in members],
    }


def squads(roster, links):
    bases = {name: [] for name in roster.squads}
    for name, squad in roster.squads.items():
        for upgrade in upgrades_of(squad):
            look_up(bases, upgrade, "squad").append(name)
    return {name: squad_asset(squad, bases[name], roster, links) for name, squad in roster.squads.items()}


def buildings(assets, roster, links):
    attacks = {row["id"]: row for row in sheets.rows(assets, "BuildingAttacks_Basic")}
    extras = sheets.supplement(assets, "buildings")
    made = {}
    for row in sheets.rows(assets, "Building"):
        extra = look_up(extras, row["id"], "building of the supplement")
        made[row["id"]] = building = {
            "type": "KM_SO_Building",
            "m_BuildingName": row["name"],
            "m_BuildingStats": {"m_HealthPoint": row["health"], "m_ViewDistance": row["viewDistance"]},
            "m_BuildingType": extra["type"],
            "m_CanBeCaptured": row["canBeCaptured"],
        }
        if attack := attacks.get(row["id"]):
            on_hit = links.assets(assets_for("onHit", roster.attack_effects(attack)))
            building["m_BuildingBehavior"] = links.asset("BuildingState_Entry")
            building["m_AttackBehavior"] = {"type": "KM_SO_BuildingAttack",
                                            **attack_fields(attack, attack["animationTime"], on_hit, links),
                                            **projectile_fields(attack, extra["projectile"], links)}
    return made
