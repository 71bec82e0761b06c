/*
 * Registers the component and binds its references to field names, none of them through Required,
 * so code that reads a part may find it unset.
 */
#include "battle_ui/widgets/card_components.h"

#include "engine/ui/label.h"
#include "engine/ui/selectable.h"

REGISTER_TYPE(KM_CardComponents);

void KM_CardComponents::Describe(Fields& fields) {
    fields("m_MainPanel", m_MainPanel)("m_CardFrame", m_CardFrame)("m_Highlighter", m_Highlighter);
    fields("m_CardIcon", m_CardIcon)("m_DescText", m_DescText)("m_NameText", m_NameText);
    fields("m_CardRarity", m_CardRarity)("m_CardType", m_CardType)("m_CostText", m_CostText);
    fields("m_DisabledImage", m_DisabledImage)("m_SelectableComp", m_SelectableComp);
}
