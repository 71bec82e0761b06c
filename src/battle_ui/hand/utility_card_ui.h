#pragma once

#include "battle_ui/hand/battle_card_ui.h"

/// A utility card in the hand.
class KM_UtilityCardUI final : public KM_BattleCardUI {};
