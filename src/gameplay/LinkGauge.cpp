/*
 * Reaches the gauge on a linked partner's character component to create, fill or test it. The
 * operations share one walk from the partner through its bundle to the component, and a gap on
 * that path ends in null, false or no effect instead of an exception.
 */
#include "gameplay/LinkGauge.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/core/numeric/IRangeFlags.h"
#include "gameplay/stats/CharacterStats.h"

#include <memory>

namespace orvane {

namespace {

CharacterComponent* ComponentOf(const engine::Ref<CharacterBase>& partner) {
    if (!partner || !partner->Components) return nullptr;
    const engine::Ref<CharacterComponent>& component = partner->Components->Component;
    return component ? component.get() : nullptr;
}

}  // namespace

IIntRange* LinkGauge::Of(const engine::Ref<CharacterBase>& partner) {
    CharacterComponent* component = ComponentOf(partner);
    return component ? component->Gauge.get() : nullptr;
}

bool LinkGauge::EnsureFor(const engine::Ref<CharacterBase>& partner) {
    CharacterComponent* component = ComponentOf(partner);
    if (!component) return false;
    // An existing gauge is kept as it is, so a repeated call does not lose what has been filled.
    if (!component->Gauge) component->Gauge = std::make_shared<SoulGaugeStat>(0, DefaultMaximum, 0);
    return true;
}

void LinkGauge::AddToPartner(const CharacterBase& character, int32_t amount) {
    if (IIntRange* gauge = Of(character.LinkedCharacter)) gauge->Add(amount);
}

bool LinkGauge::IsFull(const CharacterBase& character) {
    const IIntRange* gauge = Of(character.LinkedCharacter);
    if (!gauge) return false;
    // The stat's own top flag decides when it offers one; otherwise the numbers are compared, so
    // 100 of 100 is full and 99 is not.
    if (const auto* flags = dynamic_cast<const IRangeFlags*>(gauge)) return flags->IsAtTop();
    return gauge->Value() >= gauge->Maximum();
}

}  // namespace orvane
