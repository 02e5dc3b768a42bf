#pragma once
#include "masterdata/ByteBuffer.h"
#include "masterdata/MasterDataCatalog.h"

namespace orvane {

// Turns a catalog entry into the buffer of its table.
class IMasterDataLoader {
public:
    virtual ~IMasterDataLoader() = default;
    // The entry's buffer at read position 0, or null when it cannot be had (the error is logged).
    virtual ByteBufferPtr Load(const MasterDataCatalog& catalog, const MasterDataEntry& entry) = 0;
};

}  // namespace orvane
