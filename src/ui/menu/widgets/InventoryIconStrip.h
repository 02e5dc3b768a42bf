#pragma once

#include "ui/menu/widgets/InventoryIconView.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

#include <cstdint>
#include <vector>

namespace engine {
template <class T>
class MessageTable;
}

namespace ui {
class PointerEventData;
}

namespace orvane {

class Inventory;

// One view per inventory entry that has an item row, built under the strip.
class InventoryIconStrip : public engine::MonoBehaviour {
public:
    engine::Ref<InventoryIconView> ViewPrefab;

    const std::vector<engine::Ref<InventoryIconView>>& Views() const { return views_; }

    // Destroys the views and makes them again from the inventory of the item service.
    void Build();
    void Refresh() { Build(); }

    // Uses one held copy of the item: 1 when one was taken; with none held, the count (0).
    static int32_t UseOne(int32_t itemId);
    // The view of the object the pointer event points at; none for a null event.
    static engine::Ref<InventoryIconView> GetIconView(const ui::PointerEventData* pointer);

    static void DescribeFields(engine::Fields<InventoryIconStrip>& f) { f("ViewPrefab", &InventoryIconStrip::ViewPrefab); }
    // The menus reach Build and Refresh by name.
    static void RegisterMessages(engine::MessageTable<InventoryIconStrip>& m);

private:
    Inventory* inventory_ = nullptr;
    std::vector<engine::Ref<InventoryIconView>> views_;
};

}  // namespace orvane
