#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "rx/Disposable.h"
#include "ui/Selectable.h"

#include <optional>

namespace orvane {

// Gives the UI selection back to a chosen control whenever a watched object (a popup) turns
// inactive, for two watched objects. The state a watch starts with is never acted on.
class FocusReturn : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> watchedA;
    engine::Ref<engine::GameObject> watchedB;
    engine::Ref<ui::Selectable> focusA;
    engine::Ref<ui::Selectable> focusB;
    std::optional<rx::Disposable> subscriptionA;
    std::optional<rx::Disposable> subscriptionB;

    // Watches the object's active state every frame; each change to inactive selects the focus
    // (when it is enabled and interactable). None for a missing object.
    static std::optional<rx::Disposable> Watch(const engine::Ref<engine::GameObject>& watched,
                                               const engine::Ref<ui::Selectable>& focus);

    void Start() override;
    void OnDestroy() override;

    static void DescribeFields(engine::Fields<FocusReturn>& f) {
        f("watchedA", &FocusReturn::watchedA)("watchedB", &FocusReturn::watchedB)("focusA", &FocusReturn::focusA)(
            "focusB", &FocusReturn::focusB);
    }
};

}  // namespace orvane
