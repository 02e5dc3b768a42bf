#pragma once

#include "ui/menu/options/OnOffOptionRow.h"

namespace orvane {

// The options row of the effects switch; the current value's label is coloured.
class OptionRowReactive : public OnOffOptionRow {
public:
    // Paints the current button's label highlighted and the other's dimmed (a missing label is skipped).
    static void SetColors(const engine::Ref<CursorTargetHighlight>& current,
                          const engine::Ref<CursorTargetHighlight>& other) {
        OnOffLabelColors::Paint(current, other);
    }

    static void DescribeFields(engine::Fields<OptionRowReactive>& f);

protected:
    SystemSettingsModel::BoolProperty& Setting() const override {
        return SystemSettingsModel::Instance()->EffectsEnabled;
    }
    void Show(bool on) override;
};

}  // namespace orvane
