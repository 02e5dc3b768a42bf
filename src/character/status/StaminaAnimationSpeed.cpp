/*
 * Sets an animation's speed from stamina changes. Start subscribes through Bind, Update compares
 * the status's present stat with the bound one and binds again once it was replaced, and each
 * change arrives in OnStaminaChanged.
 */
#include "character/status/StaminaAnimationSpeed.h"

#include "character/animation/CharacterAnimation.h"
#include "character/status/StatusSetup.h"
#include "gameplay/stats/CharacterStats.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::StaminaAnimationSpeed, StaminaAnimationSpeed)

namespace orvane {

void StaminaAnimationSpeed::DescribeFields(engine::Fields<StaminaAnimationSpeed>& f) {
    f("Status", &StaminaAnimationSpeed::Status)("Animation", &StaminaAnimationSpeed::Animation)(
        "NormalSpeed", &StaminaAnimationSpeed::NormalSpeed)("TiredSpeed", &StaminaAnimationSpeed::TiredSpeed)(
        "ExhaustedSpeed", &StaminaAnimationSpeed::ExhaustedSpeed);
}

void StaminaAnimationSpeed::Bind() {
    const auto stamina = Status ? Status->GetStaminaStat() : nullptr;
    if (!stamina) return;
    binding_.Dispose();
    // Only compared, never dereferenced, so it may outlive the stat.
    boundStat_ = stamina.get();
    binding_ = stamina->CurrentChanges().Subscribe([this](float value) { OnStaminaChanged(value); });
    binding_.AddTo(this);
}

void StaminaAnimationSpeed::Start() { Bind(); }

void StaminaAnimationSpeed::Update() {
    const auto stamina = Status ? Status->GetStaminaStat() : nullptr;
    if (stamina && stamina.get() != boundStat_) Bind();
}

void StaminaAnimationSpeed::OnStaminaChanged(float stamina) {
    float speed;
    // Values between two steps take the slower speed: 0.5 gives TiredSpeed and -50.5
    // ExhaustedSpeed, while -100 returns without touching the animation.
    if (stamina >= 1.0f) speed = NormalSpeed;
    else if (stamina >= -50.0f) speed = TiredSpeed;
    else if (stamina >= -99.0f) speed = ExhaustedSpeed;
    else return;
    if (Animation) Animation->SetSpeed(speed);
}

}  // namespace orvane
