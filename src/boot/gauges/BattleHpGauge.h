#pragma once

#include "boot/gauges/HpGaugeBars.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/Slider.h"

#include <array>
#include <memory>

namespace orvane {

class IBattleHub;
class CharacterBase;
class IIntRange;

// A battle's health gauge of one character; removes its root when the battle is over.
class BattleHpGauge : public engine::MonoBehaviour {
public:
    // The hit-reaction states during which the back bar holds.
    static constexpr std::array<int32_t, 4> kHitStates{42, 43, 47, 48};

    engine::Ref<ui::Slider> FrontBar;
    engine::Ref<ui::Slider> BackBar;
    engine::Ref<engine::GameObject> EmptyMarker;
    engine::Ref<engine::Component> Companion;
    engine::Ref<engine::Object> Root;
    engine::Ref<CharacterBase> Character;
    std::shared_ptr<IIntRange> Status;
    engine::Ref<IBattleHub> Battle;

    bool Initialised() const { return bars_.Initialised; }
    double LastHitTime() const { return bars_.LastHitTime; }

    static void DescribeFields(engine::Fields<BattleHpGauge>& f);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    HpGaugeBars bars_;
};

}  // namespace orvane
