/*
 * Runs the health gauge of one character for the length of a battle. Start looks up the battle hub
 * and the character's health once; Update then moves the front bar, checks whether the battle
 * still goes on and moves the back bar, all through the shared HpGaugeBars. Once the hub is gone
 * or no longer busy, Update destroys the root, and OnDestroy removes the front bar's object and
 * the companion's.
 */
#include "boot/gauges/BattleHpGauge.h"

#include "foundation/core/services/IBattleHub.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/core/numeric/IIntRange.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::BattleHpGauge, BattleHpGauge)

namespace orvane {

void BattleHpGauge::DescribeFields(engine::Fields<BattleHpGauge>& f) {
    f("FrontBar", &BattleHpGauge::FrontBar)("BackBar", &BattleHpGauge::BackBar)(
        "EmptyMarker", &BattleHpGauge::EmptyMarker)("Companion", &BattleHpGauge::Companion)(
        "Root", &BattleHpGauge::Root)("Character", &BattleHpGauge::Character);
}

void BattleHpGauge::Start() {
    Battle = GlobalGameState::BattleHub();
    FrontBar->gameObject()->SetActive(true);
    Status = HpGaugeBars::HealthOf(Character.get());
}

void BattleHpGauge::Update() {
    if (!Status || !FrontBar || !BackBar) return;
    bars_.FrontBar = FrontBar;
    bars_.BackBar = BackBar;
    const float step = bars_.MoveFront(*Status);
    if (Status->CurrentValue() == 0 && EmptyMarker) EmptyMarker->SetActive(false);
    if (!Battle || !Battle->IsBusy()) {
        engine::Object::Destroy(Root);
        return;
    }
    // Takes the step MoveFront returned this frame, so both bars shrink at the same speed.
    bars_.MoveBack(*Status, Status->Value(), Character.get(), kHitStates, step);
}

void BattleHpGauge::OnDestroy() {
    if (FrontBar) engine::Object::Destroy(FrontBar->gameObject());
    if (Companion) engine::Object::Destroy(Companion->gameObject());
}

}  // namespace orvane
