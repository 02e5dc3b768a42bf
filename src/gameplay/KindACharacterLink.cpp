/*
 * Resolves two of the kind-A link's holders to the interfaces its callers need. Both lookups run a
 * dynamic_cast on every call and keep no result, so a replaced stamina or motor is picked up at
 * the next call.
 */
#include "gameplay/KindACharacterLink.h"
#include "foundation/character/CharacterComponentBundle.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/core/numeric/IRangeFlags.h"
#include "gameplay/stats/CharacterParams.h"
#include "motor/RootMotionBridge.h"

#include "engine/core/Exceptions.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

IRangeFlags& KindACharacterLink::GateStatus() const {
    auto* gate = dynamic_cast<IRangeFlags*>(GateHolder->Stamina.get());
    if (!gate) throw engine::NullReferenceException("The kind-A link's gate holder has no gate status.");
    return *gate;
}

RootMotionBridge& KindACharacterLink::Mover() const {
    // The holder is a plain shared_ptr, so an empty one is tested before the dereference and joins
    // a motor of another type in the throw below.
    auto* mover = MoverHolder ? dynamic_cast<RootMotionBridge*>(MoverHolder->Motor.get()) : nullptr;
    if (!mover) throw engine::NullReferenceException("The kind-A link has no root motion bridge.");
    return *mover;
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::KindACharacterLink, KindACharacterLink)
