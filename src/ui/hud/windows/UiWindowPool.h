#pragma once

#include "ui/hud/windows/UiWindowFactory.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/serialization/Fields.h"
#include "task/Task.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace orvane {

// HUD windows pooled by prefab name. A window is idle exactly when its object is inactive in the
// hierarchy; giving one back deactivates it.
class UiWindowPool : public engine::MonoBehaviour {
public:
    engine::Ref<UiWindowFactory> factory;
    // Every instance made for a name, in creation order; entries are never removed.
    std::unordered_map<std::string, std::vector<engine::Ref<engine::GameObject>>> pools;

    // An idle instance, activated (unless forceNew), or a new one left inactive; none for an empty
    // name or a window that could not be made.
    task::Task<engine::Ref<engine::GameObject>> GetAsync(std::string name, engine::Ref<engine::Transform> parent,
                                                         bool forceNew);
    // The first idle instance of the name, activated; none without one.
    engine::Ref<engine::GameObject> TryTakeInactive(const std::string& name);
    // Deactivates the window (a null access for none).
    void Release(const engine::Ref<engine::GameObject>& window);

    static void DescribeFields(engine::Fields<UiWindowPool>& f) { f("factory", &UiWindowPool::factory); }
};

}  // namespace orvane
