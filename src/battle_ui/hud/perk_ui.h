/*
 * Declares the icon for a single perk and the manager that owns the row. The manager calls Init on
 * an icon before anything else, since the tooltip reads the perk data stored there, and afterwards
 * the perk's controller drives the icon's animations and timer.
 */
#pragma once

#include "core/framework/object_pooler.h"
#include "engine/engine.h"
#include "engine/ui/pointer.h"

class Image;
class KM_BattleIconNotif;
class KM_SO_PerkData;
class KM_SO_PerkPersistent;
class Label;

/// A perk's icon, with the countdown to its next repetition.
class KM_PerkUI final : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override;
    unsigned Interests() const override { return 0; }
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    void Init(KM_SO_PerkData* perkData, bool isInvoked);
    void PlayPerkActivationAnim();
    void PlayPerkDeactivationAnim();
    void UpdatePerkTimer(float currentUpdateTick, float maxUpdateTick);

private:
    // Null until Init and not owned. Pointer events read it without a check.
    KM_SO_PerkData* m_PerkData = nullptr;
    Ref<Image> m_PerkImage;
    Ref<Label> m_CounterText;
    Ref<Image> m_PerkTimerImage;
    Ref<KM_BattleIconNotif> m_BattleIconNotif;
};

/// The row of perk icons.
class KM_PerkUIManager final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnDisabled() override;

    void SetVisibility(bool value);

private:
    // The change carries no detail, so the whole row is rebuilt.
    void OnPerkCountChange() { DisplayPerkIcons(); }
    void DisplayPerkIcons();

    KM_SO_PerkPersistent* m_PerkPersistent = nullptr;
    Ref<SceneObject> m_PerkUIPrefab;
    Ref<SceneObject> m_PerkUIHolder;
    KM_ObjectPooler m_PerkUIPooler;
    // The icons on show, in the order of the active perks. Cleared and refilled by
    // DisplayPerkIcons.
    std::vector<Ref<KM_PerkUI>> m_ActivePerkUIList;
};
