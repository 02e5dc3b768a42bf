#pragma once

#include "ui/menu/options/OnOffOptionRow.h"

namespace orvane {

// The options row of the gamepad vibration; the current value's label is coloured. Switching it
// on by the navigation lets the pad rumble briefly (a click does not).
class OptionRowVibration : public OnOffOptionRow {
public:
    // The rumble of a switch to on: both motors, for half a second.
    static constexpr float RumbleSpeed = 6.0f;
    static constexpr float RumbleSeconds = 0.5f;

    // Paints the current button's label highlighted and the other's dimmed (a missing label is skipped).
    static void SetColors(const engine::Ref<CursorTargetHighlight>& current,
                          const engine::Ref<CursorTargetHighlight>& other) {
        OnOffLabelColors::Paint(current, other);
    }

    static void DescribeFields(engine::Fields<OptionRowVibration>& f);

protected:
    SystemSettingsModel::BoolProperty& Setting() const override {
        return SystemSettingsModel::Instance()->RumbleEnabled;
    }
    void Show(bool on) override;
    void Navigated(bool on) override;
};

}  // namespace orvane
