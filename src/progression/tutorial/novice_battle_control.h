#pragma once

#include "core/framework/singleton.h"

/// Guides the first battle: it stops the game to point at a squad card, a spell, the zoom and the rotate button.
class NoviceBattleControl final : public MyTools_GenericSingleton<NoviceBattleControl> {
public:
    /// The values of `nowStep`.
    static constexpr int SQUAD_STEP = 1;
    static constexpr int SPELL_STEP = 2;
    static constexpr int ZOOM_STEP = 3;
    static constexpr int ROTATE_STEP = 4;

    void Describe(Fields& fields) override;

    /// A card was played: a squad or utility card draws the next one, a spell moves on to the next step.
    void onCardApply(bool drawCard);
    void onClickZoomCammer();
    void onSwipeCammer();
    void SendStatisticsEvent(const std::string& key);

    int nowStep = 0;
    bool startNoviceCountdown = false;  ///< The pause before step `nowStep` is running.
};
