#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// Lets the particles of the system on its object collide for a while after every enable: the
// collision module is switched on at enable and off once the duration has passed.
class ParticleCollisionTimer : public engine::MonoBehaviour {
public:
    float duration = 1.0f;
    float startTime = 0.0f;
    engine::Ref<engine::ParticleSystem> particleSystem;

    static void DescribeFields(engine::Fields<ParticleCollisionTimer>& f) {
        f("duration", &ParticleCollisionTimer::duration);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace orvane
