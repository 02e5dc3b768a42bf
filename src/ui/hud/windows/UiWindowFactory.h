#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "task/Task.h"

#include <string>

namespace orvane {

// Makes one HUD window per call from the UI prefab of that name.
class UiWindowFactory : public engine::MonoBehaviour {
public:
    static constexpr const char* LoadFailedLog = "UiWindowFactory: no window could be made from the UI prefab ";

    // The instance under parent, deactivated; none (one error logged) when the prefab does not
    // resolve or cannot be instantiated.
    task::Task<engine::Ref<engine::GameObject>> LoadAsync(std::string name, engine::Ref<engine::Transform> parent);
};

}  // namespace orvane
