#include "gameplay/KindBCharacterLink.h"

#include "foundation/core/IRangeFlags.h"
#include "motor/RootMotionBridge.h"

#include "engine/core/Exceptions.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

namespace {

template <class Value>
IRangeFlags& FlagsOf(const Value& value, const char* what) {
    auto* flags = dynamic_cast<IRangeFlags*>(value.get());
    if (!flags) throw engine::NullReferenceException(what);
    return *flags;
}

}  // namespace

IRangeFlags& KindBCharacterLink::StaminaGate() const {
    return FlagsOf(Status->Stamina, "The kind-B link's status has no stamina gate.");
}

IRangeFlags& KindBCharacterLink::Health() const {
    return FlagsOf(Status->Status, "The kind-B link's status has no health flags.");
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::KindBCharacterLink, KindBCharacterLink)
