/*
 * Fills the SceneSwitchHooks slots during static initialization, so that code knowing only those
 * hooks can ask for the director and add or remove listeners on its SwitchStarted and
 * SwitchCompleted events.
 */
#include "boot/scenes/SceneDirector.h"
#include "foundation/core/services/SceneSwitchHooks.h"

#include <utility>

namespace orvane {
namespace {

// The director's switch events, for the character components and timed effects below.
const bool sceneSwitchHooksRegistered = [] {
    SceneSwitchHooks::Director = [] { return static_cast<bool>(SceneDirector::Instance()); };
    SceneSwitchHooks::HasDirector = [] { return SceneDirector::HasInstance(); };
    SceneSwitchHooks::AddStarted = [](SceneSwitchHooks::Handler handler, const void* owner) {
        return SceneDirector::Instance()->SwitchStarted.Add(std::move(handler), owner);
    };
    SceneSwitchHooks::AddCompleted = [](SceneSwitchHooks::Handler handler, const void* owner) {
        return SceneDirector::Instance()->SwitchCompleted.Add(std::move(handler), owner);
    };
    SceneSwitchHooks::RemoveStarted = [](SceneSwitchHooks::HandlerId id) { SceneDirector::Instance()->SwitchStarted.Remove(id); };
    SceneSwitchHooks::RemoveCompleted = [](SceneSwitchHooks::HandlerId id) {
        SceneDirector::Instance()->SwitchCompleted.Remove(id);
    };
    // The value only gives the constant something to hold; running the assignments above is the
    // point.
    return true;
}();

}  // namespace
}  // namespace orvane
