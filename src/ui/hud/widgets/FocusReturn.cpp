/*
 * Watches two objects independently and moves the UI selection to the paired control when one
 * turns inactive. The subscriptions last from Start to OnDestroy.
 */
#include "ui/hud/widgets/FocusReturn.h"

#include "presentation/focus/SelectableNavigation.h"

#include "engine/core/TypeRegistry.h"
#include "rx/ObservableSources.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::FocusReturn, FocusReturn)

namespace orvane {

std::optional<rx::Disposable> FocusReturn::Watch(const engine::Ref<engine::GameObject>& watched,
                                                 const engine::Ref<ui::Selectable>& focus) {
    if (!watched) return std::nullopt;
    // Skip(1) drops the state reported on subscribing, so an object that starts inactive takes no
    // selection. The filter then lets closings through and ignores openings.
    return rx::ObserveEveryValueChanged(watched.get(), [](engine::GameObject& object) { return object.activeSelf(); })
        .Skip(1)
        .Where([](const bool& active) { return !active; })
        .Subscribe([focus](const bool&) {
            // A missing focus would clear the selection instead.
            if (focus) SelectableNavigation::Instance()->SelectSelectable(focus);
        });
}

void FocusReturn::Start() {
    subscriptionA = Watch(watchedA, focusA);
    subscriptionB = Watch(watchedB, focusB);
}

void FocusReturn::OnDestroy() {
    // A subscription is empty when its watched object was not set.
    if (subscriptionA) subscriptionA->Dispose();
    if (subscriptionB) subscriptionB->Dispose();
}

}  // namespace orvane
