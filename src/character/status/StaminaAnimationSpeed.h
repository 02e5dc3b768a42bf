#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "rx/Disposable.h"

namespace orvane {

class CharacterAnimation;
class StatusSetup;

// Slows a character's animation as its stamina falls: the first speed at 1 and above, the second
// from -50, the third from -99; below that the speed stays as it is.
class StaminaAnimationSpeed : public engine::MonoBehaviour {
public:
    engine::Ref<StatusSetup> Status;
    engine::Ref<CharacterAnimation> Animation;
    float NormalSpeed = 1.0f;
    float TiredSpeed = 0.8f;
    float ExhaustedSpeed = 0.6f;

    // Follows the changes of the stamina value (not the present one) for this component's life;
    // nothing when the status has no stamina stat.
    void Bind();
    void OnStaminaChanged(float stamina);

    // The game binds at start, and again on the first frame the status holds another stamina stat
    // (a placed body gets its stats after its components start).
    void Start();
    void Update();

    static void DescribeFields(engine::Fields<StaminaAnimationSpeed>& f);

private:
    const void* boundStat_ = nullptr;
    rx::Disposable binding_;
};

}  // namespace orvane
