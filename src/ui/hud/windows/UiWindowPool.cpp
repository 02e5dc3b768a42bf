/*
 * Hands out windows by name and reuses an idle one before asking the factory for another. The
 * active state alone marks a window as taken, so a new window, which arrives inactive, counts as
 * idle until its caller activates it.
 */
#include "ui/hud/windows/UiWindowPool.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

task::Task<engine::Ref<engine::GameObject>> UiWindowPool::GetAsync(std::string name,
                                                                   engine::Ref<engine::Transform> parent,
                                                                   bool forceNew) {
    if (name.empty()) co_return engine::Ref<engine::GameObject>();
    // The pool may be destroyed while the factory loads. This reference is tested after the await,
    // so the window is then still returned but no member is touched.
    const engine::Ref<UiWindowPool> self(this);
    pools.try_emplace(name);
    if (!forceNew) {
        if (engine::Ref<engine::GameObject> idle = TryTakeInactive(name)) co_return idle;
    }
    const engine::Ref<UiWindowFactory> maker = factory;
    engine::Ref<engine::GameObject> made = co_await maker.Checked().LoadAsync(name, parent);
    if (made && self) pools[name].push_back(made);
    co_return made;
}

engine::Ref<engine::GameObject> UiWindowPool::TryTakeInactive(const std::string& name) {
    if (name.empty()) return {};
    const auto found = pools.find(name);
    if (found == pools.end()) return {};
    for (const engine::Ref<engine::GameObject>& window : found->second) {
        // Entries whose object is gone stay in the list and are passed over.
        if (!window || window->activeInHierarchy()) continue;
        window->SetActive(true);
        return window;
    }
    return {};
}

void UiWindowPool::Release(const engine::Ref<engine::GameObject>& window) { window.Checked().SetActive(false); }

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::UiWindowPool, UiWindowPool)
