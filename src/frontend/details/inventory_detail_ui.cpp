/*
 * Fills the inventory's detail panels for cards and relics by copying values from their data into
 * labels and images. Spell and utility cards share one AssignStats and differ only in the field
 * name under which each binds its picture. ShowRarityGem is also used by the squad panel, so all
 * cards take their gem from the same icon set.
 */
#include "frontend/details/inventory_detail_ui.h"

#include "battle_ui/widgets/card_face.h"
#include "battle_ui/widgets/card_ui_settings.h"
#include "cards/data/card_data.h"
#include "cards/relics/relic_data.h"
#include "content/images/image_database.h"
#include "core/data_holders.h"
#include "core/shell/localizer.h"
#include "engine/ui/ui.h"

REGISTER_TYPE(KM_Inventory_SpellDetailUI);
REGISTER_TYPE(KM_Inventory_UtilityDetailUI);
REGISTER_TYPE(KM_Inventory_RelicDetailUI);

namespace {

// A null sprite hides the image, so an entry without artwork does not keep the picture of the one
// shown before.
void ShowPicture(Ref<Image> image, Sprite* sprite) {
    image->sprite = sprite;
    image->SetActive(sprite != nullptr);
}

}  // namespace

void ShowRarityGem(const Ref<Image>& gem, int tier) {
    // The gem is an optional field, so a panel may come without one.
    if (!gem) return;
    if (Sprite* sprite = ScripableDataSaver::Instance()->CardSprites->RarityIcon(tier)) gem->sprite = sprite;
}

void KM_Inventory_CardDetailUI::Describe(Fields& fields) {
    fields.Required("m_FlavorText", m_FlavorText).Required("m_ManaCostText", m_ManaCostText);
    fields.Required("m_RarityText", m_RarityText)("m_RarityGem", m_RarityGem);
}

void KM_Inventory_SpellDetailUI::Describe(Fields& fields) {
    // The base call binds the labels that AssignStats writes to; without it only the picture would
    // be bound.
    KM_Inventory_CardDetailUI::Describe(fields);
    fields.Required("m_SpellImage", m_Image);
}

void KM_Inventory_UtilityDetailUI::Describe(Fields& fields) {
    KM_Inventory_CardDetailUI::Describe(fields);
    fields.Required("m_UtilityImage", m_Image);
}

void KM_Inventory_CardDetailUI::AssignStats(const KM_SO_CardData& card) {
    ShowPicture(m_Image, CardFace::Icon(card));
    m_FlavorText->SetText(card.GetCardDesc());
    m_ManaCostText->SetText(std::to_string(card.UsageCost()));
    m_RarityText->SetText(KM_Localizer::GetRarityLocalization(card.CardTier()));
    ShowRarityGem(m_RarityGem, card.CardTier());
}

void KM_Inventory_RelicDetailUI::Describe(Fields& fields) {
    fields.Required("m_NameText", m_NameText).Required("m_DescText", m_DescText).Required("m_RelicImage", m_RelicImage);
}

void KM_Inventory_RelicDetailUI::AssignStats(const KM_SO_RelicData& relic) {
    const KM_SO_ImageDatabase& images = *KM_SenceScripableDataSaver::Instance()->imageDatabase;
    // A relic marked isMod has its picture looked up by ID in the image database; any other relic
    // carries its own icon.
    ShowPicture(m_RelicImage,
                relic.isMod ? images.GetRelicSpriteByID(relic.RelicIconSpriteImageID()) : relic.RelicIcon());
    m_NameText->SetText(relic.GetRelicName());
    m_DescText->SetText(relic.GetRelicDesc());
}
