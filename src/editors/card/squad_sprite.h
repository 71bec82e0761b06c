#pragma once

#include "content/images/image_database.h"
#include "engine/engine.h"

class Button;
class Image;
class Json;
class KM_SO_AttackAnim;
class KM_SO_SquadDatabase;
class KM_UnitModelViewer;
class Label;
class PointerListener;
class RenderTexture;

/// A picker that steps through a list with two arrows, shown while the pointer is over it.
class KM_CardEditor_SquadEditorUI_PartItemUI : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    virtual void OnPointerEnter();
    virtual void OnPointerExit();
    virtual void SwitchPart(int indexDirection) { valueIndex += indexDirection; }
    void ShowArrows(bool shown);

protected:
    /// Steps round the list, and shows the new value.
    void Step(int direction, int count);
    virtual std::string ValueName() const = 0;

    Ref<Label> m_ValueText;
    Ref<Button> m_NextButton;
    Ref<Button> m_PrevButton;
    Ref<PointerListener> m_PointerListener;
    int valueIndex = 0;
};

/// Picks a head, an arm or a weapon, or a body.
class KM_CardEditor_SquadEditorUI_BodyPartItemUI final : public KM_CardEditor_SquadEditorUI_PartItemUI {
public:
    using PartGroup = KM_SO_ImageDatabase::PartGroup;

    /// A name that the list does not hold leaves the picker where it stood.
    void Init(std::vector<const PartGroup*> list, const std::string& currentPartName);
    void SwitchPart(int indexDirection) override;
    const PartGroup* GetPartGroup() const;

    Action onSwitchPartAction;

private:
    std::string ValueName() const override;

    std::vector<const PartGroup*> partGroupList;
};

/// Picks the attack animation by name.
class KM_CardEditor_SquadEditorUI_AttackAnimPartUI final : public KM_CardEditor_SquadEditorUI_PartItemUI {
public:
    void Init(std::vector<std::string> list, const std::string& currentAttackAnimName);
    void SwitchPart(int indexDirection) override;
    std::string GetAttackAnimName() const;

private:
    std::string ValueName() const override { return GetAttackAnimName(); }

    std::vector<std::string> attackAnimList;
};

/// The look of a squad's unit: five pickers and a live picture of the unit, turned and animated on request.
class KM_CardEditor_SquadEditorUI_SquadSprite final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    /// From the squad's entry in its file.
    void Init(const Json& entry);
    void ChangePartAndFacing(bool faceFront);
    void OnChangePart();
    /// A new picture of the image's present size, filmed by the rig's camera.
    void WaitForUIResize();

    const KM_SO_ImageDatabase::HeadPartGroup* GetHeadPart() const;
    const KM_SO_ImageDatabase::PartGroup* GetLeftArmPart() const;
    const KM_SO_ImageDatabase::PartGroup* GetRightArmPart() const;
    const KM_SO_ImageDatabase::BodyPartGroup* GetBodyPart() const;
    KM_SO_AttackAnim* GetAttackAnim() const;
    std::string GetAttackAnimName() const;
    /// The ids of the chosen head, left arm, right arm and body.
    std::string HeadID() const;
    std::string LeftArmID() const;
    std::string RightArmID() const;
    std::string BodyID() const;

    Ref<KM_UnitModelViewer> m_UnitModelViewer;

private:
    bool facingFront = true;
    KM_SO_ImageDatabase* imageDatabase = nullptr;
    KM_SO_SquadDatabase* squadDatabase = nullptr;
    Ref<Button> playAnimationButton;
    Ref<Button> stopAnimationButton;
    Ref<Button> unitModelFrontButton;
    Ref<Button> unitModelBackButton;
    Ref<KM_CardEditor_SquadEditorUI_BodyPartItemUI> headPartUI;
    Ref<KM_CardEditor_SquadEditorUI_BodyPartItemUI> bodyPartUI;
    Ref<KM_CardEditor_SquadEditorUI_BodyPartItemUI> leftArmUI;
    Ref<KM_CardEditor_SquadEditorUI_BodyPartItemUI> rightArmUI;
    Ref<KM_CardEditor_SquadEditorUI_AttackAnimPartUI> attackAnimPartUI;
    Ref<Image> m_UnitModelImageUI;
    std::shared_ptr<RenderTexture> m_RenderTexture;
    int m_RenderTextureDepth = 16;
};
