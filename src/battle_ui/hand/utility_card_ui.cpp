/*
 * Registers the utility card type, which adds nothing to its base.
 */
#include "battle_ui/hand/utility_card_ui.h"

REGISTER_TYPE(KM_UtilityCardUI);
