/*
 * Turns the system page's button messages into calls to ReturnToTitle::Run and
 * QuitSequence::Start, and stops a refused scene switch from throwing into the button's caller.
 */
#include "ui/menu/system/SystemMenuCommands.h"

#include "ui/menu/system/QuitSequence.h"
#include "ui/menu/system/ReturnToTitle.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"

#include <exception>

ENGINE_REGISTER_TYPE_NAMED(orvane::SystemMenuCommands, SystemMenuCommands)

namespace orvane {

void SystemMenuCommands::ReturnToTitle() {
    try {
        // The qualification is needed: inside this method the plain name finds the method itself,
        // not the class.
        orvane::ReturnToTitle::Run();
    } catch (const std::exception& e) {
        engine::Debug::LogErrorFormat(SwitchRefusedLog, e.what());
    }
}

void SystemMenuCommands::Quit() { QuitSequence::Start(engine::Ref<engine::MonoBehaviour>(this)); }

void SystemMenuCommands::RegisterMessages(engine::MessageTable<SystemMenuCommands>& m) {
    // The buttons look these strings up, so renaming one breaks its button.
    m.Add("ReturnToTitle", &SystemMenuCommands::ReturnToTitle).Add("Quit", &SystemMenuCommands::Quit);
}

}  // namespace orvane
