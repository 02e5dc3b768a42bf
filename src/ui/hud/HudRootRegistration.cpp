#include "foundation/core/services/GlobalGameState.h"
#include "foundation/hud/IHudRoot.h"
#include "ui/hud/HudRoot.h"

namespace orvane {
namespace {

engine::Ref<IHudRoot> CurrentHudRoot() { return GlobalGameState::Hud(); }

// The code below the HUD reaches the registered root and the gameplay gate through these.
[[maybe_unused]] const bool hudRootHooksRegistered = [] {
    IHudRoot::SetHooks({&CurrentHudRoot, &HudRoot::IsGameplayActive});
    return true;
}();

}  // namespace
}  // namespace orvane
