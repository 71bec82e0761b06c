#pragma once

#include "engine/engine.h"

class KM_SO_SquadData;
class KM_SquadModelViewer;

/// The figures of a squad beside its formation.
class KM_Inventory_SquadDetailUI final : public Component {
public:
    void Describe(Fields& fields) override;

    /// With a previous squad, each figure is coloured by whether it is better or worse.
    void AssignStats(KM_SO_SquadData* currentSquadData, KM_SO_SquadData* prevSquadData = nullptr);
    void AssignSquadDetailModel(Ref<KM_SquadModelViewer> squadModelViewer, KM_SO_SquadData* squadData);
    Ref<KM_SquadModelViewer> SquadModelViewer() const { return m_SquadModelViewer; }

private:
    Ref<KM_SquadModelViewer> m_SquadModelViewer;
};
