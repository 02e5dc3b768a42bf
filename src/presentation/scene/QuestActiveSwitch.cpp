/*
 * Reads the quest flag once and gives the two lists opposite active states.
 */
#include "presentation/scene/QuestActiveSwitch.h"

#include "foundation/state/GameState.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

void QuestActiveSwitch::Start() {
    const bool active = GameState::IsQuestActive;
    for (const auto& object : ShownWhileQuestActive)
        if (object) object->SetActive(active);
    // Runs second, so an object in both lists ends up with the inverse of the flag.
    for (const auto& object : ShownWhileNoQuest)
        if (object) object->SetActive(!active);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::QuestActiveSwitch, QuestActiveSwitch)
