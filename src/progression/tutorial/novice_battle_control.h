#pragma once

#include "core/framework/singleton.h"
#include "progression/tutorial/spotlight.h"

class Canvas;
class KM_BattlingUI;
class Label;

/// Guides the first battle: it stops the game to point at a squad card, a spell, the zoom and the rotate button.
class NoviceBattleControl final : public MyTools_GenericSingleton<NoviceBattleControl> {
public:
    /// The values of `nowStep`.
    static constexpr int SQUAD_STEP = 1;
    static constexpr int SPELL_STEP = 2;
    static constexpr int ZOOM_STEP = 3;
    static constexpr int ROTATE_STEP = 4;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnFrame() override;

    /// A card was played: a squad or utility card draws the next one, a spell moves on to the next step.
    void onCardApply(bool drawCard);
    void onClickZoomCammer();
    void onSwipeCammer();
    void SendStatisticsEvent(const std::string& key);

    int nowStep = 0;
    bool startNoviceCountdown = false;  ///< The pause before step `nowStep` is running.

private:
    void RunStep();
    /// False when the hand has no card in that slot.
    bool PointAtCard(int slot, const char* hintTerm);
    void PointAtButton(Ref<SceneObject> button, Ref<SceneObject> hint, float timeScale);
    void Resume(float timeScale);
    void CountDownToNextStep();

    Ref<KM_BattlingUI> BattlingUI;
    Ref<Canvas> graphicRaycaster;  ///< The mask's. It lets touches through while cards are aimed at the field.
    Ref<SceneObject> m_Hand;
    Ref<SceneObject> m_CardHint;
    Ref<Label> decText;
    Ref<SceneObject> m_ZoomHint;
    Ref<SceneObject> m_RotateHint;
    Spotlight m_Spotlight;
    float delay_Step = 2;
    float Timer = 0;
};
