#pragma once

#include "engine/core/Ref.h"
#include "ui/Canvas.h"
#include "ui/CanvasScaler.h"

namespace orvane {

// A canvas scaler whose match-width-or-height mode matches whichever side the screen's aspect
// calls for: a screen wider than the reference matches its height, a narrower one its width, by
// turning a match weight on the wrong side of 0.5 round.
class AspectCanvasScaler : public ui::CanvasScaler {
public:
    void OnEnable() override;
    void HandleScaleWithScreenSize() override;

private:
    engine::Ref<ui::Canvas> canvas_;
};

}  // namespace orvane
