#pragma once

#include "ui/menu/options/OnOffOptionRow.h"

namespace orvane {

// The options row of the screen mode; the current value's button is highlighted. Its refresh
// shows the mode the screen is in and writes it into the model.
class OptionRowFullscreen : public OnOffOptionRow {
public:
    // The screen's own mode, shown and written into the model.
    void Refresh() override;
    // Shows the value on the buttons and writes it.
    void Set(bool on) { Choose(on); }

    static void DescribeFields(engine::Fields<OptionRowFullscreen>& f);

protected:
    SystemSettingsModel::BoolProperty& Setting() const override {
        return SystemSettingsModel::Instance()->FullScreen;
    }
    void Show(bool on) override;
};

}  // namespace orvane
