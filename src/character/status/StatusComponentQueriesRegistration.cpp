/*
 * Lets code that knows a character only as a CharacterComponent reach the timed effects and the AI
 * controller of a StatusSetup, through callbacks set during static initialisation. For a component
 * of another class the registry is null and the behaviour address is ignored.
 */
#include "character/ai/AiNavigationController.h"
#include "character/status/StatusSetup.h"
#include "foundation/character/StatusComponentQueries.h"

namespace orvane {
namespace {

const bool statusQueriesRegistered = [] {
    StatusComponentQueries::SetQueries(
        [](const engine::Ref<CharacterComponent>& component) {
            const engine::Ref<StatusSetup> extended = component.As<StatusSetup>();
            return extended ? extended->TimedEffects : engine::Ref<TimedEffectRegistry>();
        },
        [](const engine::Ref<CharacterComponent>& component, const std::string& address) {
            if (auto* setup = dynamic_cast<StatusSetup*>(component.get()); setup && setup->AiController)
                setup->AiController->LoadBehaviour(address);
        });
    return true;
}();

}  // namespace
}  // namespace orvane
