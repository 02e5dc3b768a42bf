/*
 * Forwards each bound UI operation to the hub under the configured name. The name is read at call
 * time, so a change between press and release sends the release to the new name.
 */
#include "motor/samples/input/NamedButtonRelay.h"

#include "motor/samples/input/VirtualInputHub.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

void NamedButtonRelay::Press() { VirtualInputHub::SetButtonDown(name_); }

void NamedButtonRelay::Release() { VirtualInputHub::SetButtonUp(name_); }

void NamedButtonRelay::PushPositive() { VirtualInputHub::SetAxisPositive(name_); }

void NamedButtonRelay::PushZero() { VirtualInputHub::SetAxisZero(name_); }

void NamedButtonRelay::PushNegative() { VirtualInputHub::SetAxisNegative(name_); }

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::NamedButtonRelay, NamedButtonRelay)
