/*
 * Moves a character's two health bars each frame through the shared HpGaugeBars. Unlike a lookup
 * in Start, the one in Update follows a character whose health component appears or changes later;
 * a frame without health leaves the bars as they are.
 */
#include "boot/gauges/CharacterHpGauge.h"

#include "foundation/character/CharacterBase.h"
#include "foundation/core/numeric/IIntRange.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::CharacterHpGauge, CharacterHpGauge)

namespace orvane {

void CharacterHpGauge::DescribeFields(engine::Fields<CharacterHpGauge>& f) {
    f("FrontBar", &CharacterHpGauge::FrontBar)("BackBar", &CharacterHpGauge::BackBar)(
        "Character", &CharacterHpGauge::Character);
}

void CharacterHpGauge::Start() { FrontBar->gameObject()->SetActive(true); }

void CharacterHpGauge::Update() {
    const std::shared_ptr<IIntRange> health = HpGaugeBars::HealthOf(Character.get());
    if (!health || !FrontBar || !BackBar) return;
    bars_.FrontBar = FrontBar;
    bars_.BackBar = BackBar;
    const float step = bars_.MoveFront(*health);
    // A back bar below the health jumps to the current value itself here.
    bars_.MoveBack(*health, health->CurrentValue(), Character.get(), kHitStates, step);
}

}  // namespace orvane
