/*
 * Each frame the gates are checked first and health is read last. A scene switch leaves the effect
 * untouched, a missing body stops it, and a running world rescales it and restarts it if it is not
 * playing. While the world is paused or an event blocks world effects, the particles keep the
 * state and size they had.
 */
#include "character/presentation/status/HealthScaledParticle.h"

#include "character/presentation/status/ActiveBodyStatus.h"
#include "character/presentation/status/PresentationGates.h"
#include "gameplay/status/CharacterStatus.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"

#include <fmt/format.h>

namespace orvane {

void HealthScaledParticle::Update() {
    if (PresentationGates::SceneSwitching()) return;
    if (PresentationGates::PlayerHasBody()) {
        if (!PresentationGates::EventAllowsWorldEffects()) return;
        if (PresentationGates::WorldRunning()) {
            ApplyScale();
            if (!Particles->isPlaying()) Particles->Play(true);
        }
        return;
    }
    if (Particles->isPlaying()) Particles->Stop();
}

float HealthScaledParticle::ScaleFor(float current, float maximum) const {
    // Equal values skip the division, so 0 of 0 gives FullScale instead of NaN. With the default
    // fields 50 of 100 gives 0.6, while 25 of 100 gives 0.3 and is raised to 0.5.
    if (current == maximum) return FullScale;
    return engine::Mathf::Clamp(current * FullScale / maximum, MinimumScale, FullScale);
}

void HealthScaledParticle::ApplyScale() {
    const std::shared_ptr<CharacterStatus> status = ActiveBodyStatus::Record();
    if (!status) {
        engine::Debug::LogError(fmt::format(ActiveBodyStatus::MissingRecordLog, "HealthScaledParticle"), this);
        return;
    }
    const float s = ScaleFor(ActiveBodyStatus::Current(*status), ActiveBodyStatus::Maximum(*status));
    Particles->transform()->set_localScale(engine::Vector3(s, s, s));
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::HealthScaledParticle, HealthScaledParticle)
