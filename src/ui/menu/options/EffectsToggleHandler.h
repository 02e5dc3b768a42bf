#pragma once

#include "engine/core/MonoBehaviour.h"

namespace engine {
template <class T>
class MessageTable;
}  // namespace engine

namespace orvane {

// Button handlers that switch the effects switch on and off.
class EffectsToggleHandler : public engine::MonoBehaviour {
public:
    void SetOn();
    void SetOff();

    static void RegisterMessages(engine::MessageTable<EffectsToggleHandler>& m);
};

}  // namespace orvane
