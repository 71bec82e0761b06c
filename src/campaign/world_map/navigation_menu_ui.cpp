/*
 * Shows the run's health, souls and commander on the world map's bar and passes its two button
 * clicks on to KM_WorldMap. The world map is looked up at the moment of the click, so Init does
 * not need it to exist yet.
 */
#include "campaign/world_map/navigation_menu_ui.h"

#include "campaign/world_map/world_map.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

namespace {

constexpr float FILL_SECONDS = 0.6f;
constexpr float POP_SECONDS = 0.4f;
constexpr float POP_SCALE = 1.5f;

/// A figure that changes jumps, so that the player notices it.
void ShowFigure(Ref<Label> label, const std::string& text) {
    // The first text replaces an empty label and does not jump. A jump still running is ended
    // first, or two tweens would drive the same scale.
    if (!label->Text().empty() && label->Text() != text) {
        Tween::KillTweensOf(label->Object(), true);
        Tween::Scale(label->Object(), POP_SCALE, POP_SECONDS).From();
    }
    label->SetText(text);
}

}  // namespace

REGISTER_TYPE(KM_NavigationMenuUI);

void KM_NavigationMenuUI::Describe(Fields& fields) {
    fields.Required("m_HealthBar", m_HealthBar).Required("healthText", healthText).Required("soulsText", soulsText);
    fields.Required("inventoryButton", inventoryButton).Required("settingButton", settingButton);
    fields.Required("worldMapCommanderIcon", worldMapCommanderIcon);
}

void KM_NavigationMenuUI::Init() {
    inventoryButton->onClick.Add(this, [] { KM_WorldMap::Instance()->OpenInventory(); });
    settingButton->onClick.Add(this, [] { KM_WorldMap::Instance()->ShowSettingMenu(); });
}

void KM_NavigationMenuUI::ModifyHealthText(int health, int maxHealth) {
    ShowFigure(healthText, fmt::format("{}/{}", health, maxHealth));
    // 45 of 60 fills 0.75 of the bar. The casts avoid integer division, and a maximum of 0 gives
    // an empty bar instead of a division by zero.
    const float fill = maxHealth > 0 ? static_cast<float>(health) / static_cast<float>(maxHealth) : 0;
    Tween::KillTweensOf(m_HealthBar);
    // OutBack runs a little past its target before it settles.
    Tween::Fill(m_HealthBar, fill, FILL_SECONDS).SetEase(Ease::OutBack);
}

void KM_NavigationMenuUI::ModifySoulsText(int souls) {
    ShowFigure(soulsText, std::to_string(souls));
}

void KM_NavigationMenuUI::ModifyCommanderIcon(Sprite* commanderIconSprite) {
    // A null sprite keeps the icon already shown.
    if (commanderIconSprite) worldMapCommanderIcon->sprite = commanderIconSprite;
}
