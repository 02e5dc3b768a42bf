#pragma once
#include <cstdint>
#include <string>

#include "addressables/AssetReference.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// One table buffer of a catalog: where its bytes come from and which types serve it.
struct MasterDataEntry {
    // Asset-route formats of the text asset's bytes.
    static constexpr int32_t FormatRawBytes = 0;
    static constexpr int32_t FormatReversedBase64 = 1;

    std::string FileName;            // file below the catalog folder, with extension
    addressables::AssetReference Asset;  // a text asset; unset when its key is empty or malformed
    std::string RepositoryTypeName;  // blank: derived from FileName
    std::string RowTypeName;         // blank: derived from FileName
    bool AutoRegister = false;
    std::string NameKey;
    int32_t Format = FormatRawBytes;

    // Entries with a loadable asset reference take the asset route.
    bool HasAsset() const { return Asset.RuntimeKeyIsValid(); }

    static void DescribeFields(engine::Fields<MasterDataEntry>& f) {
        f("FileName", &MasterDataEntry::FileName)("Asset", &MasterDataEntry::Asset)(
            "RepositoryTypeName", &MasterDataEntry::RepositoryTypeName)("RowTypeName", &MasterDataEntry::RowTypeName)(
            "AutoRegister", &MasterDataEntry::AutoRegister)("NameKey", &MasterDataEntry::NameKey)(
            "Format", &MasterDataEntry::Format);
    }
};

}  // namespace orvane
