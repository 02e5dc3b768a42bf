#pragma once

#include "engine/core/MonoBehaviour.h"

namespace orvane {

// The switch of the on-screen control rig: its direct children are the controls, off in this
// build; on start it makes sure an event system exists.
class ControlRigSwitch : public engine::MonoBehaviour {
public:
    void OnEnable() override;
    void Start() override;
    // Applies the rig's state again.
    void CheckControlRig();
    void SetChildrenActive(bool value);
};

}  // namespace orvane
