#include "inputsys/InputControlScheme.h"

#include "inputsys/InputControlPath.h"
#include "inputsys/InputDevice.h"

namespace inputsys {

bool InputControlScheme::SupportsDevice(const InputDevice* device) const {
  if (!device) return false;
  for (const DeviceRequirement& r : deviceRequirements)
    if (InputControlPath::MatchesPrefix(r.controlPath, device)) return true;
  return false;
}

}  // namespace inputsys
