/*
 * Names the fields under which a buff offer, a group of offers and the asset that holds them are
 * described, the asset's own following those of its base.
 */
#include "progression/buffs/buff_bonus_item.h"

void KM_SO_BuffBonusItemDescription::Describe(Fields& fields) {
    fields("_buffBonusType", _buffBonusType)("_isDisableBuff", _isDisableBuff);
    fields("_buffBonusValue", _buffBonusValue)("_price", _price);
}

void BuffBonusData::Describe(Fields& fields) {
    fields("buffBonusDataList", buffBonusDataList);
}

void KM_SO_BuffBonusItem::Describe(Fields& fields) {
    Asset::Describe(fields);
    fields("_defaultBuffBonusData", _defaultBuffBonusData)("_buffBonusData", _buffBonusData);
}
REGISTER_TYPE(KM_SO_BuffBonusItem);
