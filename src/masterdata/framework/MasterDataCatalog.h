#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ScriptableObject.h"
#include "engine/serialization/Fields.h"
#include "masterdata/framework/MasterDataEntry.h"

namespace orvane {

using MasterDataEntryPtr = std::shared_ptr<const MasterDataEntry>;

// A data asset listing the table buffers of one folder below the data folder. Entries are shared
// objects, so the registry tells them apart by identity.
class MasterDataCatalog : public engine::ScriptableObject {
public:
    std::string Folder;
    std::string TypeNamespace;

    const std::vector<MasterDataEntryPtr>& Entries() const { return entries_; }
    MasterDataEntryPtr AddEntry(MasterDataEntry entry);

    // Every entry for an empty key; otherwise the entries whose NameKey contains the key, in list order.
    std::vector<MasterDataEntryPtr> FindEntries(std::string_view key) const;

    // The serialized entries become the entry list when the asset wakes.
    void Awake() override;

    static void DescribeFields(engine::Fields<MasterDataCatalog>& f) {
        f("Folder", &MasterDataCatalog::Folder)("TypeNamespace", &MasterDataCatalog::TypeNamespace)(
            "Entries", &MasterDataCatalog::serializedEntries_);
    }

private:
    std::vector<MasterDataEntry> serializedEntries_;
    std::vector<MasterDataEntryPtr> entries_;
};

}  // namespace orvane
