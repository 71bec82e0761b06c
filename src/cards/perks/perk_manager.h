#pragma once

#include "engine/engine.h"

class KM_SO_PerkPersistent;

/// Starts a battle without perks and updates those that cards add.
class KM_PerkManager final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnFrame() override;

private:
    KM_SO_PerkPersistent* m_PerkPersistent = nullptr;
};
