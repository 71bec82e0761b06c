/*
 * Declares the menu widgets for squad, spell and utility cards. Their common base draws through
 * AssignedCardData, while each final class keeps a typed data pointer and inherits callbacks typed
 * for itself and its data, so handlers receive the concrete card without a cast. The squad widget
 * also holds a borrowed unit rig and the texture for its picture.
 */
#pragma once

#include "battle_ui/widgets/item_inventory_button.h"
#include "engine/render/texture.h"

class KM_SO_CardData;
class KM_SO_SpellData;
class KM_SO_SquadData;
class KM_SO_UnitData;
class KM_SO_UtilityCardData;
class KM_UnitModelViewer;
class Label;

/// What the menu widgets of the three kinds of card have in common.
class KM_CardInventoryButton : public KM_ItemInventoryButton {
public:
    // May be null while no card is assigned; updates that draw from the card then leave the widget
    // as it was.
    virtual KM_SO_CardData* AssignedCardData() const = 0;

    // The value is the percentage of the price that is paid, not the part taken off: 80 turns a
    // price of 50 into 40, and 0 leaves it whole.
    void UpdateButtonWithAssignedData(int discountValue) override;
    void UpdateButtonNameAndDescByAssignedData() override;
    void UpdateButtonNameToID() override;
    void UpdateButtonNameToName() override;
    void UpdateButtonDescByData(const std::string& cardDesc, const std::string& cardDiscardBehaviorLocID) override;
};

/// Shows a squad card with its figures and a live picture of its unit.
class KM_SquadInventoryButton final : public KM_CardInventoryButton,
                                      public KM_ItemButtonActions<KM_SquadInventoryButton, KM_SO_SquadData> {
public:
    void Describe(Fields& fields) override;

    /// The rig stays the caller's to hand back. With `initViewer` it is set up with the squad's first unit.
    void Init(KM_SO_SquadData* squadData, std::optional<KM_InventoryMiscData> inventoryMiscData,
              Ref<KM_UnitModelViewer> unitModelViewer, bool initViewer);
    /// Makes the rig draw into a picture of the icon's present size.
    void WaitForUIResize();
    void ReinitializeViewer(KM_SO_UnitData* unitData);
    void PlayCardAnimation();
    void PauseCardAnimation();

    KM_SO_CardData* AssignedCardData() const override;
    void UpdateButtonWithAssignedData(int discountValue) override;
    void OnEnter() override;
    void OnExit() override;
    void OnClickCard(bool longPress) override;
    void OnClickBuy() override;
    void OnClickDiscard() override;

    KM_SO_SquadData* AssignedSquadData() const { return m_AssignedSquadData; }
    // Replaces the pointer only; the widget shows the new squad after its next update.
    void SetAssignedSquadData(KM_SO_SquadData* value) { m_AssignedSquadData = value; }
    Ref<KM_UnitModelViewer> UnitModelViewer() const { return m_UnitModelViewer; }
    // Does not deactivate the rig held before, so hand that one back first, as
    // CardWidgets::Release does.
    void SetUnitModelViewer(Ref<KM_UnitModelViewer> value) { m_UnitModelViewer = value; }

private:
    void ShowFigures();

    // A plain pointer, null until assigned; the data must stay alive for as long as the widget
    // uses it.
    KM_SO_SquadData* m_AssignedSquadData = nullptr;
    int m_RenderTextureDepth = 16;
    // Nearest filtering keeps pixel edges hard where the picture is scaled, instead of blending
    // them.
    TextureFilter m_RenderTextureFilter = TextureFilter::Nearest;
    // Borrowed. CardWidgets::Show keeps a rig that is already here and asks for a free one only
    // when this is empty.
    Ref<KM_UnitModelViewer> m_UnitModelViewer;
    std::shared_ptr<RenderTexture> m_RenderTexture;
    Ref<Label> m_HealthText;
    Ref<Label> m_SpeedText;
    Ref<Label> m_DamageText;
    Ref<Label> m_ArmorText;
};

// Needs nothing beyond the shared drawing, as a spell's picture is a plain sprite.
class KM_SpellInventoryButton final : public KM_CardInventoryButton,
                                      public KM_ItemButtonActions<KM_SpellInventoryButton, KM_SO_SpellData> {
public:
    void Init(KM_SO_SpellData* spellData, std::optional<KM_InventoryMiscData> inventoryMiscData);

    KM_SO_CardData* AssignedCardData() const override;
    void OnEnter() override;
    void OnClickCard(bool longPress) override;
    void OnClickBuy() override;
    void OnClickDiscard() override;

    KM_SO_SpellData* AssignedSpellData() const { return m_AssignedSpellData; }
    void SetAssignedSpellData(KM_SO_SpellData* value) { m_AssignedSpellData = value; }

private:
    KM_SO_SpellData* m_AssignedSpellData = nullptr;
};

// Built like the spell widget, but its callbacks carry utility card data.
class KM_UtilityInventoryButton final : public KM_CardInventoryButton,
                                        public KM_ItemButtonActions<KM_UtilityInventoryButton, KM_SO_UtilityCardData> {
public:
    void Init(KM_SO_UtilityCardData* utilityData, std::optional<KM_InventoryMiscData> inventoryMiscData);

    KM_SO_CardData* AssignedCardData() const override;
    void OnEnter() override;
    void OnClickCard(bool longPress) override;
    void OnClickBuy() override;
    void OnClickDiscard() override;

    KM_SO_UtilityCardData* AssignedUtilityData() const { return m_AssignedUtilityData; }
    void SetAssignedUtilityData(KM_SO_UtilityCardData* value) { m_AssignedUtilityData = value; }

private:
    KM_SO_UtilityCardData* m_AssignedUtilityData = nullptr;
};
