#pragma once

#include <cstdint>

#include "rx/ReactiveCollection.h"

namespace orvane {

// The items the player carries: ItemData ids, repeats allowed, in order of addition. Observers
// see every addition, removal and reset of the collection.
class Inventory {
public:
    // The most items the player carries.
    static constexpr int32_t Capacity = 9;

    rx::ReactiveCollection<std::int32_t>& Items() { return items_; }
    const rx::ReactiveCollection<std::int32_t>& Items() const { return items_; }

    // Appends the id unless the inventory is full (then nothing happens and nothing is reported).
    // Outside event scripts the item's name key is published on GameState::TextNotices first; an
    // id without an ItemData row is appended without a notice, with an error.
    void Add(std::int32_t id);
    // Removes the first copy of the id; false when there is none.
    bool Remove(std::int32_t id) { return items_.Remove(id); }
    // std::out_of_range for an index outside the collection.
    void RemoveAt(std::int32_t index) { items_.RemoveAt(index); }
    void Clear() { items_.Clear(); }
    // The number of copies of the id.
    std::int32_t Count(std::int32_t id) const;
    // Empties the collection, then adds every id of GameState::InventoryItemIds in order, without
    // the capacity test or notices of Add.
    void Reload();

private:
    rx::ReactiveCollection<std::int32_t> items_;
};

}  // namespace orvane
