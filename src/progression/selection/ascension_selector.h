#pragma once

#include "engine/engine.h"

class KM_SO_CommanderData;
class KM_SO_RelicData;

/// Picks the ascension level of a new run, up to the highest that the commander has reached.
class KM_AscensionSelector final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Starts over at the commander's highest level.
    void SaveSelectedCommander(KM_SO_CommanderData* commander);
    void NextLevel();
    void PrevLevel();
    void ShowUI();
    void HideUI(bool hideHolder);

    int GetSelectedAscensionLevel() const { return m_CurrentLevel; }
    const std::vector<KM_SO_RelicData*>& GetSelecetedRelics() const { return m_SelectedRelics; }

private:
    std::vector<KM_SO_RelicData*> m_SelectedRelics;
    int m_CurrentLevel = 0;
};
