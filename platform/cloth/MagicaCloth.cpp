/*
 * Counts a parameter change, then passes the current cloth values to the event's listeners.
 */
#include "cloth/MagicaCloth.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(cloth::MagicaCloth, MagicaCloth)

namespace cloth {

void MagicaCloth::SetParameterChange() {
  ++changes_;
  OnParameterChanged.Invoke(data_);
}

}  // namespace cloth
