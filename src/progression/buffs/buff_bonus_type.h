#pragma once

/// What a buff offer or a commander's skin improves. The numbers are saved, and the names are part of terms.
enum class KM_SO_BuffBonusType {
    None = 0,
    MoreSold = 1,          ///< Souls: every full 100 adds the amount once more.
    ShopDiscount = 2,      ///< The percentage of a card's price that is charged.
    MroeBattleEnergy = 3,  ///< Starting mana.
    MoreHp = 4,
    MordBattleCardNum = 5,   ///< Hand size.
    RefashPriceLow = 6,      ///< Cheaper mulligans.
    MoreEnergyRecovery = 7,  ///< Mana back from certain cards.
};
