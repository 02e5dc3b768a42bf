#pragma once

#include "boot/gauges/HpGaugeBars.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/Slider.h"

#include <array>
#include <cstdint>

namespace orvane {

class CharacterBase;

// A character's health gauge: a gliding front bar and a back bar that lags behind hits.
class CharacterHpGauge : public engine::MonoBehaviour {
public:
    static constexpr std::array<int32_t, 7> kHitStates{42, 43, 47, 48, 52, 53, 54};

    engine::Ref<ui::Slider> FrontBar;
    engine::Ref<ui::Slider> BackBar;
    engine::Ref<CharacterBase> Character;

    bool Initialised() const { return bars_.Initialised; }

    static void DescribeFields(engine::Fields<CharacterHpGauge>& f);

protected:
    void Start() override;
    void Update() override;

private:
    HpGaugeBars bars_;
};

}  // namespace orvane
