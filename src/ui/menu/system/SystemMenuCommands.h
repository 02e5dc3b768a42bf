#pragma once

#include "engine/core/MonoBehaviour.h"

namespace engine {
template <class T>
class MessageTable;
}  // namespace engine

namespace orvane {

// The system page's commands, reached by name from its buttons: back to the title, and quitting
// (the sequence runs on this component).
class SystemMenuCommands : public engine::MonoBehaviour {
public:
    static constexpr const char* SwitchRefusedLog = "SystemMenuCommands: the title could not be reached: {}";

    // A switch the director refuses (one is under way) is logged and changes nothing.
    void ReturnToTitle();
    void Quit();

    static void RegisterMessages(engine::MessageTable<SystemMenuCommands>& m);
};

}  // namespace orvane
