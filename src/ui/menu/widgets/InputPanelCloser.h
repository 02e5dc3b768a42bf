#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

#include <vector>

namespace orvane {

// Closes its panel on the cancel action once none of its entries is shown.
class InputPanelCloser : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> Entries;
    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::GameObject> Fallback;

    void OnCloseAction();

    void OnEnable() override;
    void OnDisable() override;

    static void DescribeFields(engine::Fields<InputPanelCloser>& f) {
        f("Entries", &InputPanelCloser::Entries)("Panel", &InputPanelCloser::Panel)("Fallback", &InputPanelCloser::Fallback);
    }
};

}  // namespace orvane
