#pragma once

#include "engine/engine.h"
#include "progression/scores/score_details.h"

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
};
