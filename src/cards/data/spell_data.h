/*
 * Declares the spell card: what it does (effects), where it may be cast (targetings), how it looks
 * and sounds, and which spells it upgrades from and into. The casting methods work on those lists
 * in their stored order, so the order is part of the card's data. Everything else is access for
 * the code that loads, builds or shows cards.
 */
#pragma once

#include "cards/data/card_data.h"

// Forward declarations are enough here, since the card only holds pointers to these. Code that
// calls into an effect or a rule needs its header.
class AudioClip;
class KM_SO_SpellEffect;
class KM_SO_SpellTargeting;

/// A card that strikes a point of the map.
class KM_SO_SpellData final : public KM_SO_CardData {
public:
    void Describe(Fields& fields) override;
    KM_CardType CardType() const override { return KM_CardType::SPELL; }
    std::string GetCardName(const std::string& languageCode = "") const override;
    std::string GetCardDesc() const override;
    // The source must itself be a spell. Upgrade links stay as they are on this card.
    void CopyCardData(const KM_SO_CardData& source) override;
    CardList UpgradeSources() const override;

    /// Invokes every spell effect at the point, in order.
    void ActivateSpell(const Vec3& point);
    /// Marks what the first effect would reach.
    void MarkTargetInRadius(const Vec3& point);
    /// The largest radius among the effects.
    float GetSpellRadius() const;
    /// Asks every rule even after a refusal, because asking is also what makes a rule show its markers.
    bool IsPointTargetable(const Vec3& point);
    // The world map has no price of its own for spells; it uses the card's shop cost.
    int GetSpellWorldMapCost() const { return ShopCost(); }

    bool IsDamagingSpell() const { return m_IsDamagingSpell; }
    void SetIsDamagingSpell(bool value) { m_IsDamagingSpell = value; }
    // This overload gives access to the card's own list. Put the effect to be previewed first,
    // because MarkTargetInRadius asks only that one.
    std::vector<KM_SO_SpellEffect*>& SpellEffects() { return m_SpellEffects; }
    const std::vector<KM_SO_SpellEffect*>& SpellEffects() const { return m_SpellEffects; }
    // Takes the list by value and moves it in, so a caller that passes a temporary or std::move
    // avoids a copy. The other list setters work the same way.
    void SetSpellEffects(std::vector<KM_SO_SpellEffect*> value) { m_SpellEffects = std::move(value); }
    std::vector<KM_SO_SpellTargeting*>& SpellTargetings() { return m_SpellTargetings; }
    const std::vector<KM_SO_SpellTargeting*>& SpellTargetings() const { return m_SpellTargetings; }
    void SetSpellTargetings(std::vector<KM_SO_SpellTargeting*> value) { m_SpellTargetings = std::move(value); }
    Ref<SceneObject> MagicCirclePrefab() const { return m_MagicCirclePrefab; }
    void SetMagicCirclePrefab(Ref<SceneObject> value) { m_MagicCirclePrefab = value; }
    Ref<SceneObject> VisualEffectPrefab() const { return m_VisualEffectPrefab; }
    void SetVisualEffectPrefab(Ref<SceneObject> value) { m_VisualEffectPrefab = value; }
    AudioClip* SpellSfx() const { return m_SpellSfx; }
    void SetSpellSfx(AudioClip* value) { m_SpellSfx = value; }
    std::vector<KM_SO_SpellData*>& SpellUpgradeFrom() { return m_SpellUpgradeFrom; }
    const std::vector<KM_SO_SpellData*>& SpellUpgradeFrom() const { return m_SpellUpgradeFrom; }
    void SetSpellUpgradeFrom(std::vector<KM_SO_SpellData*> value) { m_SpellUpgradeFrom = std::move(value); }
    std::vector<KM_SO_SpellData*>& SpellUpgradeChoiceData() { return m_SpellUpgradeChoiceData; }
    const std::vector<KM_SO_SpellData*>& SpellUpgradeChoiceData() const { return m_SpellUpgradeChoiceData; }
    void SetSpellUpgradeChoiceData(std::vector<KM_SO_SpellData*> value) { m_SpellUpgradeChoiceData = std::move(value); }

private:
    // Private here, so it can't be called on a KM_SO_SpellData directly; being virtual, it still
    // answers calls made through the base class.
    CardList UpgradeChoices() const override;

    // Stored as a flag of its own and not worked out from the effects, so it has to be set along
    // with them.
    bool m_IsDamagingSpell = false;
    // The class has no destructor that frees these pointers, and CopyCardData may make several
    // cards refer to the same effects.
    std::vector<KM_SO_SpellEffect*> m_SpellEffects;
    // A point must pass every rule in this list; an empty list allows all points.
    std::vector<KM_SO_SpellTargeting*> m_SpellTargetings;
    Ref<SceneObject> m_MagicCirclePrefab;
    Ref<SceneObject> m_VisualEffectPrefab;
    AudioClip* m_SpellSfx = nullptr;
    // The two directions of the upgrade links are stored separately. Adding a spell to one list
    // does not add this card to the other spell's list.
    std::vector<KM_SO_SpellData*> m_SpellUpgradeFrom;
    std::vector<KM_SO_SpellData*> m_SpellUpgradeChoiceData;
};
