#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <atomic>

namespace orvane {

class StatusSetup;

// A character's stamina regeneration and body-gauge depletion switches, armed and disarmed by its
// action states. The two armed flags are read and written with full memory barriers. The per-frame
// regeneration and depletion steps join with the game settings they read.
class StateFlagTimer : public engine::MonoBehaviour {
public:
    using engine::MonoBehaviour::Start;

    engine::Ref<StatusSetup> OwnerStatus;
    float RegenScale = 1.0f;
    float RegenFactor = 1.0f;
    // Regeneration at the second base rate of the game settings.
    bool SlowMode = false;

    // Restarts regeneration with the factor; the slow mode follows the stamina's depleted flag.
    void Start(float factor);
    void StartWithMode(bool mode, float factor);
    void Stop() { regenerating_.store(false); }
    // Arms the depletion unless it is armed (the two are one operation).
    void Trigger();
    void StartDepletion() { Trigger(); }
    void StopDepletion();

    bool IsRegenerating() const { return regenerating_.load(); }
    bool IsDepleting() const { return depleting_.load(); }
    float DepletionTime() const { return depletionTime_; }

private:
    std::atomic<bool> regenerating_{false};
    std::atomic<bool> depleting_{false};
    float depletionTime_ = 0.0f;
};

}  // namespace orvane
