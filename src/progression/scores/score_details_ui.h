#pragma once

#include "engine/engine.h"
#include "progression/scores/score_details.h"

class Image;
class KM_SO_CommanderDatabase;
class KM_SO_CommanderSkinDatabase;
class Label;

/// The panel of a leaderboard entry that describes the run behind it.
class KM_ScoreDetailsUI final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Fills the panel and hides it.
    void Init(const KM_ScoreDetails& details);
    void Show();
    void Hide();
    bool IsShown() const;
    void ToggleVisibility();

private:
    void SetCommanderSprite(int index);
    void SetPlaytime(int seconds);

    KM_SO_CommanderDatabase* m_CommanderDatabase = nullptr;
    KM_SO_CommanderSkinDatabase* m_CommanderSkinDatabase = nullptr;
    Ref<Image> m_CommanderImage;
    Ref<Label> m_PlaytimeText, m_SeedText, m_AscensionText, m_TotalSoulsText, m_LastSectorText, m_TotalBattlesText;
};
