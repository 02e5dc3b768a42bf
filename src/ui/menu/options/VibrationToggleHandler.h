#pragma once

#include "engine/core/MonoBehaviour.h"

namespace engine {
template <class T>
class MessageTable;
}  // namespace engine

namespace orvane {

// Button handlers that switch the gamepad vibration on and off.
class VibrationToggleHandler : public engine::MonoBehaviour {
public:
    void SetOn();
    void SetOff();

    static void RegisterMessages(engine::MessageTable<VibrationToggleHandler>& m);
};

}  // namespace orvane
