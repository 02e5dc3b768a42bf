#pragma once

#include "foundation/core/numeric/IIntRange.h"

#include "engine/core/Ref.h"

#include <cstdint>

namespace orvane {

class CharacterBase;

// The link gauge: the one gauge that the partner's character component holds
// (CharacterComponent::Gauge; the soul's shared gauge when the partner is the soul). Guarded hits and
// finishing blows of kinds A, B and C fill it, and a selectable character's command 29 needs it full.
struct LinkGauge {
    static constexpr int32_t DefaultMaximum = 100;

    // The partner's gauge; null without a live partner, its bundle, component or gauge.
    static IIntRange* Of(const engine::Ref<CharacterBase>& partner);
    // Gives the partner's character component a gauge of 0 to DefaultMaximum when it has none; true
    // when the partner has a gauge afterwards.
    static bool EnsureFor(const engine::Ref<CharacterBase>& partner);
    // Adds amount to the gauge of the character's partner (LinkedCharacter); nothing without one.
    static void AddToPartner(const CharacterBase& character, int32_t amount);
    // Whether the gauge of the character's partner is at its top; false without a partner or gauge.
    static bool IsFull(const CharacterBase& character);
};

}  // namespace orvane
