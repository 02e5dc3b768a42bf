/*
 * Holds a catalog's entries as shared objects and searches them by NameKey.
 */
#include "masterdata/framework/MasterDataCatalog.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

MasterDataEntryPtr MasterDataCatalog::AddEntry(MasterDataEntry entry) {
    auto added = std::make_shared<const MasterDataEntry>(std::move(entry));
    // The list and the caller share one object, so the returned pointer identifies the stored
    // entry.
    entries_.push_back(added);
    return added;
}

std::vector<MasterDataEntryPtr> MasterDataCatalog::FindEntries(std::string_view key) const {
    if (key.empty()) return entries_;
    std::vector<MasterDataEntryPtr> found;
    for (const auto& entry : entries_) {
        if (entry && entry->NameKey.find(key) != std::string::npos) found.push_back(entry);
    }
    return found;
}

void MasterDataCatalog::Awake() {
    for (auto& entry : serializedEntries_) AddEntry(std::move(entry));
    // The entries were moved from; emptying the list keeps another Awake from adding them again.
    serializedEntries_.clear();
}

ENGINE_REGISTER_TYPE(MasterDataCatalog)

}  // namespace orvane
