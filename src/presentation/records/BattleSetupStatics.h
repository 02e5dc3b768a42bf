#pragma once

#include <cstdint>

namespace orvane {

// What the next stage build passes to the battle context: read once when a stage is built.
class BattleSetupStatics {
public:
    static inline bool UseFirstPhase = false;
    static inline std::int32_t PhaseIndex = 0;
    static inline std::int32_t PendingValue = 0;

    // The stage builder's read: the start phase (1 with the flag, else the phase index); the flag
    // and the pending value are reset, the phase index kept.
    static std::int32_t TakeStartPhase() {
        const std::int32_t phase = UseFirstPhase ? 1 : PhaseIndex;
        UseFirstPhase = false;
        PendingValue = 0;
        return phase;
    }

    // As a fresh process has them.
    static void ResetForTests() {
        UseFirstPhase = false;
        PhaseIndex = 0;
        PendingValue = 0;
    }
};

}  // namespace orvane
