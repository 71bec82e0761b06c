/*
 * Keeps the diamond label in step with the stored balance. A change is not written at once:
 * DiamondOnChanging notes the target and the step size, a delayed call sets the running flag, and
 * OnFrame then moves the label until it shows the target.
 */
#include "frontend/menu/header_ui.h"

#include "core/framework/money.h"
#include "core/save/stored_values.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "frontend/menu/main_menu_ui.h"
#include "frontend/menu/menu_actions.h"
#include "services/statistics_tracker_type.h"

REGISTER_TYPE(KM_HeaderUI);

namespace {

constexpr float kCountDelay = 0.2f;
constexpr float kStepSeconds = 0.05f;
constexpr int kSteps = 9;
/// A step covers this fraction of the change; the last one jumps the rest.
constexpr int kStepDivisor = 40;
constexpr int kShortenedFrom = 10000;

}  // namespace

void KM_HeaderUI::Describe(Fields& fields) {
    fields.Required("_diamondsLable", _diamondsLable).Required("_diamondsButton", _diamondsButton);
}

void KM_HeaderUI::OnFirstFrame() {
    _diamondsButton->onClick.Add(this, &KM_HeaderUI::OnDiamondButton);
    ObservableSecureInt32& diamonds = GameData::Resources::Diamond();
    diamonds.Changing.Add(this, &KM_HeaderUI::DiamondOnChanging);
    // Equal values take the branch that sets the label at once, without a count.
    DiamondOnChanging(diamonds.Value(), diamonds.Value());
}

void KM_HeaderUI::OnFrame() {
    if (!_addDiamondNum) return;
    _num += Time::Delta();
    if (_num <= kStepSeconds) return;
    _num = 0;
    // From 100 to 500 a step adds 400 / 40 = 10: nine steps show 110 to 190, then the tenth tick
    // sets 500. A change of less than 40 gives a step of 0, so the label rests until that last
    // tick.
    _addDiamondNum = _index < kSteps;
    UpdateDiamondsValue(_addDiamondNum ? _currentValue + _addnum : _resultValue);
    _index = _addDiamondNum ? _index + 1 : 0;
}

void KM_HeaderUI::DiamondOnChanging(int previous, int current) {
    _resultValue = current;
    if (current == previous) {
        UpdateDiamondsValue(current);
        return;
    }
    _addnum = (current - previous) / kStepDivisor;
    Tween::DelayedCall(this, kCountDelay, [this] { SettinngAdd(); });
}

void KM_HeaderUI::UpdateDiamondsValue(int value) {
    _currentValue = value;
    // 12999 becomes 12K: the thousands are cut, not rounded.
    _diamondsLable->SetText(value < kShortenedFrom ? KM_Money::ToString(value, KM_ResourceType::Diamond)
                                                   : fmt::format("{}K", value / 1000));
}

void KM_HeaderUI::OnDiamondButton() {
    if (const auto menu = GetComponentInParent<KM_MainMenuUI>(); !menu->m_shopUI) menu->ShowMainShopUi();
    MenuActions::Report(StatisticsTrackerType::TapMpDiamond);
}
