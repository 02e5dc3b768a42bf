#pragma once

#include "engine/core/MonoBehaviour.h"

namespace orvane {

// Closes a menu on the cancel input while its close flag is set. Components that take the cancel
// input for a while (an open dialog, an inner list) clear the flag and set it again. So far: the flag.
class MenuCloseListener : public engine::MonoBehaviour {
public:
    bool CloseFlag() const { return closeFlag_; }
    void SetCloseFlag(bool value) { closeFlag_ = value; }

    // The flag is set whenever the listener is enabled.
    void OnEnable() override { closeFlag_ = true; }

private:
    bool closeFlag_ = false;
};

}  // namespace orvane
