#pragma once

/// The kind of a card. As a filter, ALL stands for every kind.
enum class KM_CardType { ALL = 0, SQUAD = 1, SPELL = 2, UTILITY = 3 };

/// Where a card or relic comes from. Only BASE and unlocked UNLOCKABLE ones are drafted or sold.
enum class PoolTypes {
    BASE = 0,
    UNLOCKABLE = 1,
    GENERATED = 2,
    EVENT = 3,
    CURSE = 4,
    BOSS = 5,
    STARTER = 6,
    FILLER = 7
};

/// Whether a card or relic is open to every commander or to its owner only.
enum class CardOwnership { UNIVERSAL = 0, COMM_SPECIFIC = 1 };
