#pragma once

#include "engine/core/Ref.h"

#include <string>

namespace orvane {

class CharacterComponent;
class TimedEffectRegistry;

// What code below the character framework asks of a character's status component when that is the
// framework's status set-up: its timed effects, and loading a named behaviour into its AI controller.
// The framework sets both when the library loads; unset, a component has no timed effects and loads
// nothing.
class StatusComponentQueries {
public:
    using TimedEffectsFn = engine::Ref<TimedEffectRegistry>(const engine::Ref<CharacterComponent>& component);
    using LoadBehaviourFn = void(const engine::Ref<CharacterComponent>& component, const std::string& address);

    // None for a component without timed effects, or for none.
    static engine::Ref<TimedEffectRegistry> TimedEffects(const engine::Ref<CharacterComponent>& component) {
        return timedEffects_ ? timedEffects_(component) : engine::Ref<TimedEffectRegistry>();
    }
    // Nothing happens for a component without an AI controller, or for none.
    static void LoadBehaviour(const engine::Ref<CharacterComponent>& component, const std::string& address) {
        if (loadBehaviour_) loadBehaviour_(component, address);
    }

    static void SetQueries(TimedEffectsFn* timedEffects, LoadBehaviourFn* loadBehaviour) {
        timedEffects_ = timedEffects;
        loadBehaviour_ = loadBehaviour;
    }

private:
    static inline constinit TimedEffectsFn* timedEffects_ = nullptr;
    static inline constinit LoadBehaviourFn* loadBehaviour_ = nullptr;
};

}  // namespace orvane
