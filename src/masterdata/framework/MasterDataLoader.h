#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/framework/FileRead.h"
#include "masterdata/framework/IMasterDataLoader.h"

namespace orvane {

// Loads table buffers from the files below the data folder, or from text assets by address.
class MasterDataLoader final : public IMasterDataLoader {
public:
    static constexpr char PathSeparator = '/';

    // Synchronous: the asset route for an entry with an asset, otherwise the file route, whose
    // read runs on a worker while the calling (main) thread waits.
    ByteBufferPtr Load(const MasterDataCatalog& catalog, const MasterDataEntry& entry) override;
    // The file route's read starts on a worker at once; the asset route waits for the entry's turn.
    PendingBuffer BeginLoad(const MasterDataCatalog& catalog, const MasterDataEntry& entry) override;
    // The reads begun in it wake the workers once, when it is released, and its paths look up each
    // folder once.
    std::shared_ptr<void> OpenBatch() override;

    // The asset route: the entry's text asset, turned into bytes by the entry's format.
    static ByteBufferPtr LoadFromAsset(const MasterDataEntry& entry);
    // Starts reading the entry's file on a worker; an invalid path gives an invalid handle (logged).
    // The data folder is taken on the calling thread.
    static std::optional<FileRead> LoadFromFileAsync(const MasterDataCatalog& catalog, const MasterDataEntry& entry);
    // The buffer of a finished read, or null with the error logged.
    static ByteBufferPtr FromFileRead(FileRead::Result result, std::string_view fileName);

    static ByteBufferPtr FromTextAssetBytes(std::span<const uint8_t> bytes);
    // Standard Base64 (white space ignored), decoded bytes reversed; null with the error logged
    // when the text is not Base64.
    static ByteBufferPtr FromReversedBase64(std::string_view text, std::string_view fileName = {});
    static ByteBufferPtr FromBytes(std::vector<uint8_t> bytes);

    // The application's data folder, taken from the engine once, on the main thread.
    static const std::string& DataPath();
    // The next use takes the data path from the engine again (tests).
    static void ResetDataPathForTests();

    // Decodes standard Base64, ignoring white space; nothing when the text is not Base64.
    static std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view text);
};

}  // namespace orvane
