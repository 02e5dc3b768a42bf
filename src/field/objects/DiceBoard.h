#pragma once

#include "addressables/AsyncOperationHandle.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

#include <optional>

namespace orvane {

// The dice board shown while the dice game plays, under Parent's transform. The board prefab is
// loaded once and released with the component.
class DiceBoard : public engine::MonoBehaviour {
public:
    static constexpr const char* BoardAddress = "Field/Prefab/DiceBoard";

    engine::Ref<engine::Component> Parent;
    engine::Ref<engine::GameObject> Instance;

    // A board already shown is replaced.
    void Show();
    // Destroys the shown board; nothing without one.
    void Hide();

    static void DescribeFields(engine::Fields<DiceBoard>& f) { f("Parent", &DiceBoard::Parent); }

protected:
    void OnDestroy() override;

private:
    std::optional<addressables::AsyncOperationHandle<engine::GameObject>> prefab_;
};

}  // namespace orvane
