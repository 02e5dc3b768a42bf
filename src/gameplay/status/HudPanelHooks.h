#pragma once

namespace orvane {

// Shows the HUD's panel host when the HUD has one. The HUD sets the hook when it loads; while it is
// unset nothing is shown.
class HudPanelHooks {
public:
    using ShowFn = void();

    // Returns the hook set before.
    static ShowFn* SetShow(ShowFn* show) {
        ShowFn* previous = show_;
        show_ = show;
        return previous;
    }
    static void ShowPanel() {
        if (show_) show_();
    }

private:
    static inline constinit ShowFn* show_ = nullptr;
};

}  // namespace orvane
