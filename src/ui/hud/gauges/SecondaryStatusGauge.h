#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/Slider.h"

namespace orvane {

// The active body's secondary status: both bars rise with it, only the main bar falls (the trail
// keeps the higher value).
class SecondaryStatusGauge : public engine::MonoBehaviour {
public:
    engine::Ref<ui::Slider> mainSlider;
    engine::Ref<ui::Slider> trailSlider;
    engine::Ref<engine::GameObject> indicator;

    void Tick();

    static void DescribeFields(engine::Fields<SecondaryStatusGauge>& f) {
        f("mainSlider", &SecondaryStatusGauge::mainSlider)("trailSlider", &SecondaryStatusGauge::trailSlider)(
            "indicator", &SecondaryStatusGauge::indicator);
    }

protected:
    void Start() override;
    void Update() override { Tick(); }
};

}  // namespace orvane
