#pragma once

#include "cards/relics/is_on_scene.h"
#include "engine/engine.h"

class KM_RelicController;

/// One of the things that an active relic does. It gets one OnEnd for its start and one for each update.
class KM_SO_RelicEffect : public Asset {
public:
    void Describe(Fields& fields) override;
    /// Without an id of its own it goes by its asset name.
    void OnLoaded() override;

    virtual void OnStart(KM_RelicController& relicController) = 0;
    virtual void OnUpdate(KM_RelicController& relicController) = 0;
    virtual void OnEnd(KM_RelicController& relicController) = 0;

    bool ResetEffectOnEnd() const { return m_ResetEffectOnEnd; }
    void SetResetEffectOnEnd(bool value) { m_ResetEffectOnEnd = value; }

    std::string relicEffectID;
    std::string relicEffectDesc;  ///< The relic editor's label.
    KM_IsOnScene isOnScene = KM_IsOnScene::BATTLE;

private:
    bool m_ResetEffectOnEnd = true;
};
