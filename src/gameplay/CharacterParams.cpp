/*
 * Finds the character parameters behind a component by testing its type with dynamic_cast. A null
 * or unrelated component gives an empty reference, because dynamic_cast passes null through.
 */
#include "gameplay/CharacterParams.h"

#include "gameplay/KindACharacterLink.h"
#include "gameplay/KindBCharacterLink.h"
#include "gameplay/KindCCharacterLink.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

engine::Ref<CharacterParams> CharacterParams::FromComponentA(const engine::Component* component) {
    const auto* link = dynamic_cast<const KindACharacterLink*>(component);
    return link ? link->Parameters : engine::Ref<CharacterParams>();
}

// Kind B is tried before kind C, and the first link that matches answers even if its Parameters is
// empty.
engine::Ref<CharacterParams> CharacterParams::FromComponentB(const engine::Component* component) {
    if (const auto* link = dynamic_cast<const KindBCharacterLink*>(component)) return link->Parameters;
    if (const auto* link = dynamic_cast<const KindCCharacterLink*>(component)) return link->Parameters;
    return {};
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::CharacterParams, CharacterParams)
