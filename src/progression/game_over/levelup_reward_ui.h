#pragma once

#include "core/framework/object_pooler.h"
#include "engine/engine.h"

class AudioClip;
class KM_CommanderLevelUpAnimated;
class KM_RewardContentUI;
class KM_SO_CommanderData;

/// Shows what each level unlocks as the experience bar passes it.
class KM_LevelupRewardUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnDisabled() override;

    void Init(KM_SO_CommanderData* commanderData, Ref<KM_CommanderLevelUpAnimated> animated);

    Event<> OnOkChanged;  ///< The player has confirmed a line.

private:
    void ShowRewards();
    Ref<KM_RewardContentUI> TakeLine();
    /// Shades the screen behind the lines while any is waiting for its OK.
    void UpdateDim();

    KM_SO_CommanderData* m_CommanderData = nullptr;
    Ref<KM_CommanderLevelUpAnimated> m_CommanderLevelUpAnimated;
    AudioClip* m_WinClip = nullptr;
    Ref<SceneObject> m_RewardContentPrefab;
    Ref<SceneObject> m_RewardContentHolder;
    Ref<SceneObject> m_Dim;
    KM_ObjectPooler m_RewardContentPooler;
    std::vector<Ref<KM_RewardContentUI>> m_CurrentRewardContent;
};
