/*
 * Gets a character's parameter block from its link component: a dynamic cast finds the link type,
 * then As narrows the link's Params to CharacterParams.
 */
#include "gameplay/stats/CharacterParams.h"

#include "gameplay/KindACharacterLink.h"
#include "gameplay/KindBCharacterLink.h"
#include "gameplay/KindCCharacterLink.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

engine::Ref<CharacterParams> CharacterParams::FromComponentA(const engine::Component* component) {
    // A null component casts to null, so it too gives the empty reference.
    const auto* view = dynamic_cast<const KindACharacterLink*>(component);
    return view ? view->Params.As<CharacterParams>() : engine::Ref<CharacterParams>();
}

engine::Ref<CharacterParams> CharacterParams::FromComponentB(const engine::Component* component) {
    // The first matching cast decides: a kind-B link without a fitting block returns empty here,
    // and kind C is not tried.
    if (const auto* view = dynamic_cast<const KindBCharacterLink*>(component)) return view->Params.As<CharacterParams>();
    if (const auto* view = dynamic_cast<const KindCCharacterLink*>(component)) return view->Params.As<CharacterParams>();
    return {};
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::CharacterParams, CharacterParams)
