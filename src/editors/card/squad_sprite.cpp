/*
 * Lets an editor choose the head, body, arms and attack animation of a squad's unit while a viewer
 * draws the result. Init fills the five pickers from the databases, starting from the values in
 * the squad's JSON entry, then gets a viewer and films it into the texture of a UI image. An arrow
 * click moves a picker round its list; the four body pickers then call back into the owner, which
 * rebuilds the sprite for the side now shown. The viewer may be null, and the choice can still be
 * read back through the getters and ids.
 */
#include "editors/card/squad_sprite.h"

#include "battle_ui/previews/unit_model_viewer.h"
#include "cards/data/squad_database.h"
#include "engine/data/json.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"

REGISTER_TYPE(KM_CardEditor_SquadEditorUI_BodyPartItemUI);
REGISTER_TYPE(KM_CardEditor_SquadEditorUI_AttackAnimPartUI);
REGISTER_TYPE(KM_CardEditor_SquadEditorUI_SquadSprite);

namespace {
using Images = KM_SO_ImageDatabase;

// Meant for steps of one: with three items, 3 goes to 0 and -1 goes to 2. An empty list gives 0,
// which the pickers' getters then reject by their bound check.
int Wrapped(int index, int count) {
    if (count <= 0) return 0;
    if (index >= count) return 0;
    return index < 0 ? count - 1 : index;
}

// An arm picker can hold an arm, which has a sprite for each side, or a weapon, whose one sprite
// serves both. A null part fails both casts and gives no sprite.
Sprite* ArmSprite(const Images::PartGroup* part, bool left) {
    if (const auto* arm = dynamic_cast<const Images::ArmPartGroup*>(part)) return left ? arm->armLeft : arm->armRight;
    if (const auto* weapon = dynamic_cast<const Images::WeaponPartGroup*>(part)) return weapon->weaponPart;
    return nullptr;
}
}  // namespace

void KM_CardEditor_SquadEditorUI_PartItemUI::Describe(Fields& fields) {
    fields.Required("m_ValueText", m_ValueText).Required("m_NextButton", m_NextButton);
    fields.Required("m_PrevButton", m_PrevButton).Required("m_PointerListener", m_PointerListener);
}

void KM_CardEditor_SquadEditorUI_PartItemUI::OnCreated() {
    // SwitchPart is virtual, so the click reaches the derived picker, which knows the length of
    // its own list.
    m_NextButton->onClick.Add(this, [this] { SwitchPart(1); });
    m_PrevButton->onClick.Add(this, [this] { SwitchPart(-1); });
    m_PointerListener->onEnter.Add(this, [this](const PointerEvent&) { OnPointerEnter(); });
    m_PointerListener->onExit.Add(this, [this](const PointerEvent&) { OnPointerExit(); });
}

void KM_CardEditor_SquadEditorUI_PartItemUI::OnPointerEnter() {
    ShowArrows(true);
}

void KM_CardEditor_SquadEditorUI_PartItemUI::OnPointerExit() {
    ShowArrows(false);
}

void KM_CardEditor_SquadEditorUI_PartItemUI::ShowArrows(bool shown) {
    m_NextButton->SetActive(shown);
    m_PrevButton->SetActive(shown);
}

void KM_CardEditor_SquadEditorUI_PartItemUI::Step(int direction, int count) {
    // The index must move before the text is set, because ValueName reads it.
    valueIndex = Wrapped(valueIndex + direction, count);
    m_ValueText->SetText(ValueName());
}

void KM_CardEditor_SquadEditorUI_BodyPartItemUI::Init(std::vector<const PartGroup*> list,
                                                      const std::string& currentPartName) {
    partGroupList = std::move(list);
    // The search runs to the end, so of two parts with the same id the later one is picked.
    for (int i = 0; i < Count(partGroupList); ++i) {
        if (partGroupList[i]->id == currentPartName) valueIndex = i;
    }
    // An index kept from an earlier, longer list is pulled back: 5 in a list of three becomes 2.
    // The inner max keeps the upper bound at 0 for an empty list, since clamp needs a range that
    // is not reversed.
    valueIndex = std::clamp(valueIndex, 0, std::max(Count(partGroupList) - 1, 0));
    m_ValueText->SetText(ValueName());
}

void KM_CardEditor_SquadEditorUI_BodyPartItemUI::SwitchPart(int indexDirection) {
    Step(indexDirection, Count(partGroupList));
    // Called after the step, so that the listener reads the new part. Init does not call it, which
    // leaves the first drawing to the owner.
    if (onSwitchPartAction) onSwitchPartAction();
}

const KM_SO_ImageDatabase::PartGroup* KM_CardEditor_SquadEditorUI_BodyPartItemUI::GetPartGroup() const {
    // Init and Step keep the index at 0 or above, so only the upper bound is tested. An empty list
    // fails it and gives null.
    return valueIndex < Count(partGroupList) ? partGroupList[valueIndex] : nullptr;
}

std::string KM_CardEditor_SquadEditorUI_BodyPartItemUI::ValueName() const {
    const PartGroup* part = GetPartGroup();
    return part ? part->id : "";
}

void KM_CardEditor_SquadEditorUI_AttackAnimPartUI::Init(std::vector<std::string> list,
                                                        const std::string& currentAttackAnimName) {
    attackAnimList = std::move(list);
    for (int i = 0; i < Count(attackAnimList); ++i) {
        if (attackAnimList[i] == currentAttackAnimName) valueIndex = i;
    }
    valueIndex = std::clamp(valueIndex, 0, std::max(Count(attackAnimList) - 1, 0));
    m_ValueText->SetText(ValueName());
}

// Tells nobody of the change: the animation's name is read when asked for, and the picture is not
// rebuilt.
void KM_CardEditor_SquadEditorUI_AttackAnimPartUI::SwitchPart(int indexDirection) {
    Step(indexDirection, Count(attackAnimList));
}

std::string KM_CardEditor_SquadEditorUI_AttackAnimPartUI::GetAttackAnimName() const {
    return valueIndex < Count(attackAnimList) ? attackAnimList[valueIndex] : "";
}

void KM_CardEditor_SquadEditorUI_SquadSprite::Describe(Fields& fields) {
    fields("m_RenderTextureDepth", m_RenderTextureDepth);
    fields.Required("imageDatabase", imageDatabase).Required("squadDatabase", squadDatabase);
    fields.Required("playAnimationButton", playAnimationButton).Required("stopAnimationButton", stopAnimationButton);
    fields.Required("unitModelFrontButton", unitModelFrontButton).Required("unitModelBackButton", unitModelBackButton);
    fields.Required("headPartUI", headPartUI).Required("bodyPartUI", bodyPartUI);
    fields.Required("leftArmUI", leftArmUI).Required("rightArmUI", rightArmUI);
    fields.Required("attackAnimPartUI", attackAnimPartUI).Required("m_UnitModelImageUI", m_UnitModelImageUI);
}

void KM_CardEditor_SquadEditorUI_SquadSprite::OnCreated() {
    // The viewer is looked up at the click, since these handlers are wired whether or not Init has
    // got one yet.
    playAnimationButton->onClick.Add(this, [this] {
        if (m_UnitModelViewer) m_UnitModelViewer->PlayAnimation();
    });
    stopAnimationButton->onClick.Add(this, [this] {
        if (m_UnitModelViewer) m_UnitModelViewer->PauseAnimation();
    });
    unitModelFrontButton->onClick.Add(this, [this] { ChangePartAndFacing(true); });
    unitModelBackButton->onClick.Add(this, [this] { ChangePartAndFacing(false); });
    // Passing the present facing redraws the new part without turning the unit round. The attack
    // animation picker has no such callback.
    for (const auto& picker : {headPartUI, bodyPartUI, leftArmUI, rightArmUI})
        picker->onSwitchPartAction = [this] { ChangePartAndFacing(facingFront); };
}

void KM_CardEditor_SquadEditorUI_SquadSprite::Init(const Json& entry) {
    headPartUI->Init(imageDatabase->GetHeadSpritePartGroupList(), entry["head"].AsString());
    leftArmUI->Init(imageDatabase->GetArmSpritePartGroupList("left"), entry["arm_sprite_left"].AsString());
    rightArmUI->Init(imageDatabase->GetArmSpritePartGroupList("right"), entry["arm_sprite_right"].AsString());
    bodyPartUI->Init(imageDatabase->GetBodySpritePartGroupList(), entry["body"].AsString());
    attackAnimPartUI->Init(squadDatabase->GetAttackAnimIDStringList(), entry["attack_anim"].AsString());
    // A viewer that is still active is kept when another entry is shown; otherwise the manager is
    // asked for a free one.
    if (!m_UnitModelViewer || !m_UnitModelViewer->IsActive())
        m_UnitModelViewer = KM_UnitModelViewerManager::Instance()->GetFreeModelViewer();
    // Needs the pickers filled and the viewer fetched, as it builds the sprite from both. Each
    // entry starts facing front.
    ChangePartAndFacing(true);
    for (const Ref<KM_CardEditor_SquadEditorUI_PartItemUI> picker :
         {Ref<KM_CardEditor_SquadEditorUI_PartItemUI>(headPartUI),
          Ref<KM_CardEditor_SquadEditorUI_PartItemUI>(leftArmUI),
          Ref<KM_CardEditor_SquadEditorUI_PartItemUI>(rightArmUI),
          Ref<KM_CardEditor_SquadEditorUI_PartItemUI>(bodyPartUI),
          Ref<KM_CardEditor_SquadEditorUI_PartItemUI>(attackAnimPartUI)})
        picker->ShowArrows(false);
    WaitForUIResize();
}

void KM_CardEditor_SquadEditorUI_SquadSprite::ChangePartAndFacing(bool faceFront) {
    // Stored first, because OnChangePart chooses the front or back sprites by it.
    facingFront = faceFront;
    OnChangePart();
    if (m_UnitModelViewer) m_UnitModelViewer->ToggleFacing(faceFront);
}

void KM_CardEditor_SquadEditorUI_SquadSprite::OnChangePart() {
    if (!m_UnitModelViewer) return;
    const Images::HeadPartGroup* head = GetHeadPart();
    const Images::BodyPartGroup* body = GetBodyPart();
    // Only head and body have a sprite for each facing; the arms look the same from both. A part
    // that is not chosen is passed as null, and the animator comes with the body.
    m_UnitModelViewer->InitSprite(head ? (facingFront ? head->headFront : head->headBack) : nullptr,
                                  ArmSprite(GetLeftArmPart(), true), ArmSprite(GetRightArmPart(), false),
                                  body ? (facingFront ? body->bodyFront : body->bodyBack) : nullptr,
                                  body ? body->bodyAnimator : nullptr);
}

void KM_CardEditor_SquadEditorUI_SquadSprite::WaitForUIResize() {
    // At least one pixel each way, so that an image with no size yet still gets a valid texture: 0
    // by 120 becomes 1 by 120.
    const glm::ivec2 size = glm::max(m_UnitModelImageUI->GetRect().Size(), Vec2(1));
    m_RenderTexture = std::make_shared<RenderTexture>(size.x, size.y, TextureFilter::Nearest);
    // The image and the camera must share the new texture, or the image would show one that the
    // camera no longer draws into. This is why Init gets the viewer before calling here.
    m_UnitModelImageUI->renderTexture = m_RenderTexture;
    if (m_UnitModelViewer) m_UnitModelViewer->Camera()->target = m_RenderTexture;
}

const KM_SO_ImageDatabase::HeadPartGroup* KM_CardEditor_SquadEditorUI_SquadSprite::GetHeadPart() const {
    // Null both for an empty list and for a part of another kind.
    return dynamic_cast<const Images::HeadPartGroup*>(headPartUI->GetPartGroup());
}

// Returned as the base type, because the choice may be a weapon instead of an arm.
const KM_SO_ImageDatabase::PartGroup* KM_CardEditor_SquadEditorUI_SquadSprite::GetLeftArmPart() const {
    return leftArmUI->GetPartGroup();
}

const KM_SO_ImageDatabase::PartGroup* KM_CardEditor_SquadEditorUI_SquadSprite::GetRightArmPart() const {
    return rightArmUI->GetPartGroup();
}

const KM_SO_ImageDatabase::BodyPartGroup* KM_CardEditor_SquadEditorUI_SquadSprite::GetBodyPart() const {
    return dynamic_cast<const Images::BodyPartGroup*>(bodyPartUI->GetPartGroup());
}

KM_SO_AttackAnim* KM_CardEditor_SquadEditorUI_SquadSprite::GetAttackAnim() const {
    // With an empty list the database is asked for the empty name.
    return squadDatabase->GetAttackAnimByID(attackAnimPartUI->GetAttackAnimName());
}

std::string KM_CardEditor_SquadEditorUI_SquadSprite::GetAttackAnimName() const {
    return attackAnimPartUI->GetAttackAnimName();
}

namespace {
// An empty picker gives an empty id, so callers need no null check.
std::string IdOf(const KM_SO_ImageDatabase::PartGroup* part) {
    return part ? part->id : "";
}
}  // namespace

// This is the same id that Init compares with the entry's "head", so saving it under that key
// selects the same part again.
std::string KM_CardEditor_SquadEditorUI_SquadSprite::HeadID() const {
    return IdOf(headPartUI->GetPartGroup());
}

std::string KM_CardEditor_SquadEditorUI_SquadSprite::LeftArmID() const {
    return IdOf(leftArmUI->GetPartGroup());
}

std::string KM_CardEditor_SquadEditorUI_SquadSprite::RightArmID() const {
    return IdOf(rightArmUI->GetPartGroup());
}

std::string KM_CardEditor_SquadEditorUI_SquadSprite::BodyID() const {
    return IdOf(bodyPartUI->GetPartGroup());
}
