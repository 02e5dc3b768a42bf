/*
 * Hands PlayerControllerAccess a set of small functions that read a PlayerController, during
 * static initialisation, before anything can rely on them from main onwards. The bool exists only
 * to make that call run.
 */
#include "character/player/PlayerController.h"
#include "foundation/character/PlayerControllerAccess.h"

#include <string_view>
#include <typeinfo>

namespace orvane {
namespace {

static_assert(std::string_view(PlayerControllerAccess::ObjectName) == PlayerController::ObjectName);

const bool playerAccessRegistered = [] {
    PlayerControllerAccess::Readers readers;
    readers.Find = [](const engine::Ref<engine::Object>& object) { return object.As<PlayerController>(); };
    // Compares the exact dynamic type, so an object of a class derived from PlayerController gives
    // false here although Find can still return it.
    readers.IsPlain = [](const PlayerController& player) { return typeid(player) == typeid(PlayerController); };
    readers.Home = [](const PlayerController& player) { return player.Partner; };
    readers.Driven = [](const PlayerController& player) { return player.ControlledCharacter; };
    readers.BodyBound = [](const PlayerController& player) { return static_cast<bool>(player.ControlledBody); };
    readers.TargetBody = [](const PlayerController& player) { return player.TargetBody; };
    PlayerControllerAccess::SetReaders(readers);
    return true;
}();

}  // namespace
}  // namespace orvane
