#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "ui/Text.h"

#include <cstdint>

namespace orvane {

// Shows the frames counted in each half second of real time, times 2, on the UI text of its object.
class FpsReadout : public engine::MonoBehaviour {
public:
    static constexpr float kPeriod = 0.5f;
    // fmt format of the shown value.
    static constexpr const char* kFormat = "{} FPS";

    void Start() override;
    void Update() override;

    int32_t CurrentValue() const { return currentValue_; }

private:
    int32_t frameCount_ = 0;
    float nextPeriodEnd_ = 0.0f;
    int32_t currentValue_ = 0;
    engine::Ref<ui::Text> text_;
};

}  // namespace orvane
