#pragma once

#include "engine/core/Component.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "tween/Tween.h"

namespace orvane {

// A waiting indicator: turns its target a full turn about z every TurnDuration seconds, without end,
// while enabled.
class UiSpinner : public engine::MonoBehaviour {
public:
    static constexpr float TurnDuration = 0.75f;

    // The component whose transform turns.
    engine::Ref<engine::Component> Target;

    const tween::TweenPtr& Tween() const { return tween_; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    static void DescribeFields(engine::Fields<UiSpinner>& f) { f("Target", &UiSpinner::Target); }

private:
    tween::TweenPtr tween_;
};

}  // namespace orvane
