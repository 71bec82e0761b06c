#pragma once

#include "engine/engine.h"

class Button;
class KM_ConvertToSoulsButton;
class KM_RewardButton;
class KM_SO_CardData;
class KM_SO_RelicData;
class Sprite;
enum class KM_CardType;

/// The souls that skipping these offers is worth: their average, and 0 for none.
int SkipValue(const std::vector<KM_SO_CardData*>& offers);
int SkipValue(const std::vector<KM_SO_RelicData*>& offers);

/// The list of rewards after a battle or a passage: the player takes them line by line, or converts them into souls.
class KM_WorldMapRewardUI final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();
    void ResetRewardUI();
    /// The action runs once, when every line has been taken or converted.
    void ShowRewardUI(Action actionAfterTakingReward);
    /// Takes the next forced line, or closes the window when no line is left.
    void CheckRemainingOptions();
    /// Converts the open lines and closes the window.
    void SkipReward();
    void RunFirstButtonInList();
    void RunButtonInListByIndex(int buttonIndex);
    int GetPotentialSoulRewardAmount() const;
    /// The number of lines added since the last reset.
    int CurrentSpawnedButtonIndex() const { return m_CurrentSpawnedButtonIndex; }

    /// Each of these adds one line, whose click runs `buttonAction`.
    void AddCardReward(KM_SO_CardData* cardData, bool forced, Action buttonAction);
    void AddRelicReward(KM_SO_RelicData* relicData, bool forced, Action buttonAction);
    void AddCardDrafting(int soulReward, Action buttonAction);
    void AddDraftingOfType(KM_CardType cardType, int soulReward, bool forced, Action buttonAction);
    void AddRelicDrafting(int soulReward, Action buttonAction);
    void AddHealthReward(int healthAmount, bool forced, Action buttonAction);
    void AddSoulsReward(int soulsAmount, bool forced, Action buttonAction);
    void AddRandomCardLevelup(KM_CardType cardType, Action buttonAction);
    void AddChosenCardLevelup(KM_CardType cardType, Action buttonAction);

private:
    struct Line {
        std::function<std::string()> text;
        Sprite* icon = nullptr;
        int souls = 0;
        std::optional<bool> forced;  ///< None keeps the flag of the line's last use.
        Ref<SceneObject> clickVfx;
    };

    void AddLine(const Line& line, Action buttonAction);
    Ref<KM_RewardButton> GetRewardButton(int buttonIndex);
    std::vector<Ref<KM_RewardButton>> OpenLines() const;
    void OnClickRewardButton(int buttonIndex);
    void OnHoverConvertToSoulsButton();
    void OnExitConvertToSoulsButton();
    void PrepareToConvert();
    void ConvertThroughVideo(int total);
    /// Ends a conversion that waits for its video.
    void OnVideoEnded(bool watched);
    void Close(int convertedSouls);
    void SetRewardNavigation();

    Sprite* draftIcon = nullptr;
    Sprite* levelUpIcon = nullptr;
    Sprite* soulsIcon = nullptr;
    Sprite* healthIcon = nullptr;
    Ref<KM_ConvertToSoulsButton> convertSoulButton;
    Ref<Button> DoubleConvertSoulButton;
    Ref<KM_RewardButton> rewardButtonPrefab;
    std::vector<Ref<KM_RewardButton>> rewardButtonList;
    Ref<SceneObject> rewardButtonContainer;
    Ref<SceneObject> m_RewardSoulsVfx;
    Action _actionAfterTakingReward;
    bool DoubleConvertSoul = false;  ///< The next conversion goes through the video.
    bool m_AwaitingVideo = false;
    int m_PickedRewards = 0;
    int m_CurrentSpawnedButtonIndex = 0;
};
