#pragma once

#include "boot/scenes/ILoadingView.h"
#include "boot/scenes/NamedComponent.h"
#include "boot/scenes/StaticDefault.h"

#include <algorithm>

namespace orvane {

// Base of the loading views, T being the view class: keeps the displayed progress and redraws the
// view once per frame (in LateUpdate) after it changed. The name is T's name key.
template <typename T>
class LoadingViewBase : public NamedComponent, public ILoadingView {
public:
    const std::string& Name() const override { return StaticDefault<T>::Value(); }

    // Clamps to 0..1 and marks the view for a redraw when the value differs; NaN always differs.
    void SetProgress(float progress) override {
        const float clamped = std::clamp(progress, 0.0f, 1.0f);
        if (clamped == progress_) return;
        progress_ = clamped;
        changed_ = true;
    }

    float DisplayedProgress() const { return progress_; }

protected:
    // Redraws the view with DisplayedProgress().
    virtual void OnProgressChanged() = 0;

    void LateUpdate() override {
        if (!changed_) return;
        changed_ = false;
        OnProgressChanged();
    }

private:
    float progress_ = 0.0f;
    bool changed_ = false;
};

}  // namespace orvane
