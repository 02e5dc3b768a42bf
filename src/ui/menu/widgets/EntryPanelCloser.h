#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

#include <cstdint>
#include <vector>

namespace ui {
class Selectable;
}

namespace orvane {

// Shows one entry of its panel at a time and closes the panel on the cancel action once none is
// shown; the cancel action does nothing under the modal dialog.
class EntryPanelCloser : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> Entries;
    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::GameObject> Fallback;
    // Optional: the selectable of each entry, by index.
    std::vector<engine::Ref<ui::Selectable>> Selectables;

    void OnCloseAction();
    // Activates the entry and selects its selectable when there is a list; an index outside the
    // entries does nothing.
    void ShowEntry(int32_t index);

    void OnEnable() override;
    void OnDisable() override;

    static void DescribeFields(engine::Fields<EntryPanelCloser>& f);
};

}  // namespace orvane
