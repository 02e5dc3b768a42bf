/*
 * Looks up the flag interface of the kind-B status's stamina and health through one shared helper.
 * Each of the two values has its own mutable cache, so the const accessors repeat the dynamic_cast
 * only when the value object has changed or the last cast gave nothing.
 */
#include "gameplay/KindBCharacterLink.h"

#include "foundation/core/numeric/IRangeFlags.h"
#include "motor/RootMotionBridge.h"

#include "engine/core/Exceptions.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

namespace {

template <class Value, class Cache>
IRangeFlags& FlagsOf(const Value& value, Cache& cache, const char* what) {
    // A null value or a failed cast leaves flags null, so the lookup is tried again at the next
    // call instead of the failure being remembered.
    if (cache.value.get() != static_cast<const void*>(value.get()) || !cache.flags) {
        cache.value = value;
        cache.flags = dynamic_cast<IRangeFlags*>(value.get());
    }
    if (!cache.flags) throw engine::NullReferenceException(what);
    return *cache.flags;
}

}  // namespace

IRangeFlags& KindBCharacterLink::StaminaGate() const {
    return FlagsOf(Status->Stamina, staminaFlags_, "The kind-B link's status has no stamina gate.");
}

IRangeFlags& KindBCharacterLink::Health() const {
    return FlagsOf(Status->Status, healthFlags_, "The kind-B link's status has no health flags.");
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::KindBCharacterLink, KindBCharacterLink)
