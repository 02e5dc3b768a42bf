#pragma once
#include <functional>
#include <memory>

#include "masterdata/framework/ByteBuffer.h"
#include "masterdata/framework/MasterDataCatalog.h"

namespace orvane {

// Turns a catalog entry into the buffer of its table.
class IMasterDataLoader {
public:
    // Hands over the buffer of a load started ahead of its turn (null when it cannot be had, the error logged).
    using PendingBuffer = std::function<ByteBufferPtr()>;

    virtual ~IMasterDataLoader() = default;
    // The entry's buffer at read position 0, or null when it cannot be had (the error is logged).
    virtual ByteBufferPtr Load(const MasterDataCatalog& catalog, const MasterDataEntry& entry) = 0;

    // Starts the entry's load so that the loads of many entries run side by side; the registry calls
    // the result on the main thread at the entry's turn, in place of Load. An empty result (the
    // default) means the load cannot start early: Load runs at the entry's turn.
    virtual PendingBuffer BeginLoad(const MasterDataCatalog& catalog, const MasterDataEntry& entry) {
        (void)catalog;
        (void)entry;
        return {};
    }
    // Held open around a run of BeginLoad calls on the main thread (null: nothing to hold); the
    // loads begun in it may wait to start until it is released.
    virtual std::shared_ptr<void> OpenBatch() { return nullptr; }
};

}  // namespace orvane
