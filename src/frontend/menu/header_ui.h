#pragma once

#include "engine/engine.h"

class Button;
class Label;

/// Shows the diamond balance, counting towards each new value, and opens the shop.
class KM_HeaderUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<Button> DiamondsButton() const { return _diamondsButton; }

private:
    void OnDiamondButton();
    void DiamondOnChanging(int previous, int current);
    void UpdateDiamondsValue(int value);
    void SettinngAdd() { _addDiamondNum = true; }

    Ref<Label> _diamondsLable;
    Ref<Button> _diamondsButton;
    bool _addDiamondNum = false;  ///< The count is running.
    float _num = 0;               ///< Seconds since its last step.
    int _addnum = 0;              ///< What a step adds.
    int _index = 0;               ///< Steps made.
    int _currentValue = 0;
    int _resultValue = 0;
};
