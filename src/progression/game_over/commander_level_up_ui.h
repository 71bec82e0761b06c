#pragma once

#include "engine/engine.h"

class Button;
class Image;
class KM_CommanderLevelUpAnimated;
class Label;

/// Draws the commander's level and experience bar, and offers the rest of a nearly finished level.
class KM_CommanderLevelUpUI final : public Component {
public:
    /// The offer's price in diamonds.
    static constexpr int MoreExpSpand = 5;

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnFirstFrame() override;

    void Init(Ref<KM_CommanderLevelUpAnimated> animated);
    void SetMaxLevelUI();
    /// The offer shows when `currentExp` has reached `nextExp`.
    void ShowExpButton(int currentExp, int nextExp);

    Event<> OnMoreExpFinished;  ///< The offer has been paid for.

private:
    void SetLevelNumber(int level);
    void ShowExp();
    void MoreExpFinished();
    void GrantMoreExp();

    Ref<KM_CommanderLevelUpAnimated> m_CommanderLevelUpAnimated;
    Ref<Label> m_LevelText;
    Ref<Label> m_ExpText;
    Ref<Image> m_ExpBarImage;
    Ref<Button> moreExpButton;
    Ref<SceneObject> watchVideoObj;
    Ref<SceneObject> diamondObj;
};
