#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace orvane {

class HudChartHolder;

// The root of the HUD; registered in the hub while it lives.
class HudRoot : public engine::MonoBehaviour {
public:
    engine::Ref<HudChartHolder> ChartHolder;

    void Start() override;
    void OnDestroy() override;
};

}  // namespace orvane
