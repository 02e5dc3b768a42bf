#pragma once
#include <string>
#include <vector>

namespace inputsys {

class InputDevice;

// A control scheme of an action asset: a name, the binding group its bindings carry, the devices it needs.
struct InputControlScheme {
  struct DeviceRequirement {
    std::string controlPath;
    bool isOptional = false;
    bool isOR = false;
  };

  std::string name;
  std::string bindingGroup;
  std::vector<DeviceRequirement> deviceRequirements;

  // True when one of the scheme's device paths names the device.
  bool SupportsDevice(const InputDevice* device) const;
};

}  // namespace inputsys
