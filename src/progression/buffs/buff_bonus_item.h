#pragma once

#include "core/framework/money.h"
#include "progression/buffs/buff_bonus_type.h"

/// One buff offer. The chosen one is kept in the preferences.
struct KM_SO_BuffBonusItemDescription {
    void Describe(Fields& fields);

    KM_SO_BuffBonusType BuffBonusType() const { return _buffBonusType; }
    /// The offer lasts one run, and no other is made while it is chosen.
    bool IsDisableBuff() const { return _isDisableBuff; }
    int BuffBonusValue() const { return _buffBonusValue; }
    const KM_Money& Price() const { return _price; }

    KM_SO_BuffBonusType _buffBonusType = KM_SO_BuffBonusType::None;
    bool _isDisableBuff = false;
    int _buffBonusValue = 0;
    KM_Money _price;
};

/// Offers that are drawn together: at least three.
struct BuffBonusData {
    void Describe(Fields& fields);

    std::vector<KM_SO_BuffBonusItemDescription> buffBonusDataList;
};

/// Every buff offer of the game.
class KM_SO_BuffBonusItem final : public Asset {
public:
    void Describe(Fields& fields) override;

    const KM_SO_BuffBonusItemDescription& DefaultBuffBonusData() const { return _defaultBuffBonusData; }
    const std::vector<BuffBonusData>& BuffBonusDatas() const { return _buffBonusData; }

private:
    KM_SO_BuffBonusItemDescription _defaultBuffBonusData;
    std::vector<BuffBonusData> _buffBonusData;
};
