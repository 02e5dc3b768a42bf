#pragma once

#include "ui/menu/options/OnOffOptionRow.h"

namespace orvane {

// The options row of the vertical sync; the current value's button is highlighted.
class OptionRowVSync : public OnOffOptionRow {
public:
    // Shows the value on the buttons and writes it.
    void Set(bool on) { Choose(on); }

    static void DescribeFields(engine::Fields<OptionRowVSync>& f);

protected:
    SystemSettingsModel::BoolProperty& Setting() const override {
        return SystemSettingsModel::Instance()->VSync;
    }
    void Show(bool on) override;
};

}  // namespace orvane
