#pragma once

#include "engine/engine.h"

class Image;
class KM_SO_CardData;
class KM_SO_RelicData;
class Label;

/// Shows the gem of a rarity tier beside its name, so that colour is not the only sign of it.
void ShowRarityGem(const Ref<Image>& gem, int tier);

/// The picture, rule text, cost and rarity of a spell or a utility card.
class KM_Inventory_CardDetailUI : public Component {
public:
    void Describe(Fields& fields) override;

    void AssignStats(const KM_SO_CardData& card);

protected:
    Ref<Image> m_Image;  ///< Each kind names its picture itself.

private:
    Ref<Label> m_FlavorText;
    Ref<Label> m_ManaCostText;
    Ref<Label> m_RarityText;
    Ref<Image> m_RarityGem;
};

class KM_Inventory_SpellDetailUI final : public KM_Inventory_CardDetailUI {
public:
    void Describe(Fields& fields) override;
};

class KM_Inventory_UtilityDetailUI final : public KM_Inventory_CardDetailUI {
public:
    void Describe(Fields& fields) override;
};

/// The picture, name and rule text of a relic.
class KM_Inventory_RelicDetailUI final : public Component {
public:
    void Describe(Fields& fields) override;

    void AssignStats(const KM_SO_RelicData& relic);

private:
    Ref<Label> m_NameText;
    Ref<Label> m_DescText;
    Ref<Image> m_RelicImage;
};
