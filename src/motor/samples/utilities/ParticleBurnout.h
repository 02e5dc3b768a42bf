#pragma once

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// Lets the particle systems under its object run for a random time (or until Stop), then switches
// their emission off, waits out the longest particle lifetime and destroys the object.
class ParticleBurnout : public engine::MonoBehaviour {
public:
    static constexpr const char* kBurnoutText = "Burning out ";
    // Broadcast to the object and its children when the emission stops (no receiver required).
    static constexpr const char* kBurnoutMessage = "OnParticleBurnout";

    float MinimumRunTime = 8.0f;
    float MaximumRunTime = 10.0f;

    void Start() override { StartCoroutine(BurnOut()); }
    void Stop() { stopRequested_ = true; }
    engine::Coroutine BurnOut();

    float LongestLifetime() const { return longestLifetime_; }

    static void DescribeFields(engine::Fields<ParticleBurnout>& f) {
        f("MinimumRunTime", &ParticleBurnout::MinimumRunTime)("MaximumRunTime", &ParticleBurnout::MaximumRunTime);
    }

private:
    float longestLifetime_ = 0.0f;
    bool stopRequested_ = false;
};

}  // namespace orvane
