/*
 * Forwards the static queries to the functions hooked in through SetHooks; while a hook is unset
 * they give an empty reference or false.
 */
#include "foundation/hud/IHudRoot.h"

#include "foundation/hud/IHudManager.h"
#include "foundation/hud/IHudWindowLoader.h"

namespace orvane {
namespace {

// Constant initialisation comes before any dynamic initialiser runs, so hooks set during static
// start-up elsewhere are not overwritten here.
constinit IHudRoot::Hooks hudRootHooks{};

}  // namespace

engine::Ref<IHudRoot> IHudRoot::Current() {
    return hudRootHooks.Current ? hudRootHooks.Current() : engine::Ref<IHudRoot>();
}

engine::Ref<IHudManager> IHudRoot::CurrentManager() {
    const engine::Ref<IHudRoot> hud = Current();
    return hud ? hud->GetManager() : engine::Ref<IHudManager>();
}

engine::Ref<IHudWindowLoader> IHudRoot::CurrentWindowLoader() {
    const engine::Ref<IHudRoot> hud = Current();
    return hud ? hud->GetWindowLoader() : engine::Ref<IHudWindowLoader>();
}

engine::Ref<AutoHudPanel> IHudRoot::CurrentHudPanel() {
    const engine::Ref<IHudRoot> hud = Current();
    return hud ? hud->GetHudPanel() : engine::Ref<AutoHudPanel>();
}

bool IHudRoot::IsGameplayActive() { return hudRootHooks.IsGameplayActive && hudRootHooks.IsGameplayActive(); }

// Replaces the whole set, so a member left null unsets that hook; passing the returned value back
// restores the earlier state.
IHudRoot::Hooks IHudRoot::SetHooks(const Hooks& hooks) {
    const Hooks before = hudRootHooks;
    hudRootHooks = hooks;
    return before;
}

}  // namespace orvane
