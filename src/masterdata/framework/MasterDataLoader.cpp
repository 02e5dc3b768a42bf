/*
 * Turns a catalog entry into a byte buffer by one of two routes, picked by whether the entry has
 * an asset. The asset route blocks on the addressables system and converts by format; the file
 * route resolves a path, starts a worker read and later waits for its result. Load does both
 * halves in one call, while BeginLoad hands back the waiting half as a callback so that several
 * reads can overlap. Bad paths, failed reads and bad Base64 are logged and become a null buffer.
 * The data path is the one piece of state kept between loads.
 */
#include "masterdata/framework/MasterDataLoader.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <stdexcept>

#include <openssl/evp.h>

#include "addressables/Addressables.h"
#include "engine/content/ContentPath.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "foundation/core/text/ReadOnceText.h"
#include "task/ThreadPool.h"

namespace orvane {

namespace {
// The path sits in a function-local static so that DataPath and ResetDataPathForTests act on the
// same object, which is built at the first call.
ReadOnceText& DataPathOnce() {
    static ReadOnceText path([] { return engine::Application::dataPath(); });
    return path;
}
}  // namespace

const std::string& MasterDataLoader::DataPath() { return DataPathOnce().Get(); }

void MasterDataLoader::ResetDataPathForTests() { DataPathOnce().Reset(); }

ByteBufferPtr MasterDataLoader::Load(const MasterDataCatalog& catalog, const MasterDataEntry& entry) {
    if (entry.HasAsset()) return LoadFromAsset(entry);
    std::optional<FileRead> read = LoadFromFileAsync(catalog, entry);
    if (!read) return nullptr;
    return FromFileRead(read->Wait(), entry.FileName);
}

IMasterDataLoader::PendingBuffer MasterDataLoader::BeginLoad(const MasterDataCatalog& catalog,
                                                             const MasterDataEntry& entry) {
    // An empty callback tells the registry to call Load when the entry's turn comes.
    if (entry.HasAsset()) return {};
    std::optional<FileRead> read = LoadFromFileAsync(catalog, entry);
    // A bad path must give a callable that yields null: an empty one would send the registry to
    // Load, which would resolve the path and log the error a second time.
    if (!read) return [] { return ByteBufferPtr(); };
    // The file name is copied into the callback, which therefore holds no reference to the entry.
    return [read = std::move(*read), fileName = entry.FileName]() mutable {
        return FromFileRead(read.Wait(), fileName);
    };
}

std::shared_ptr<void> MasterDataLoader::OpenBatch() {
    // Both batches live exactly as long as the returned pointer, so the caller must release it
    // before waiting for a read begun under it.
    struct Batch {
        task::ThreadPool::Batch reads;
        engine::ContentPath::Batch paths;
    };
    return std::make_shared<Batch>();
}

ByteBufferPtr MasterDataLoader::LoadFromAsset(const MasterDataEntry& entry) {
    // A load of its own by the reference's key: the reference's one load slot is left alone, so an
    // entry registered again (after a clear) still loads. The handle is kept: the asset stays loaded.
    auto handle = addressables::Addressables::LoadAssetAsync<engine::TextAsset>(entry.Asset.RuntimeKey());
    engine::Ref<engine::TextAsset> asset = handle.WaitForCompletion();
    if (!asset) {
        engine::Debug::LogError("Master data: the text asset " + entry.Asset.RuntimeKey() + " of '" + entry.FileName +
                                "' did not load; the table gets no rows from it.");
        return nullptr;
    }
    const std::string& bytes = asset->bytes();
    switch (entry.Format) {
        case MasterDataEntry::FormatRawBytes:
            return FromTextAssetBytes({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
        case MasterDataEntry::FormatReversedBase64:
            return FromReversedBase64(asset->text(), entry.FileName);
        default:
            return FromBytes(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    }
}

std::optional<FileRead> MasterDataLoader::LoadFromFileAsync(const MasterDataCatalog& catalog,
                                                           const MasterDataEntry& entry) {
    // The path is fixed here, before any worker runs, and stays inside the data folder. An empty
    // folder is the data folder itself.
    std::string relative = catalog.Folder;
    // Folder "tables" and file "a.bytes" give "tables/a.bytes"; with no folder the separator is
    // left out, as it would make the path start with a slash.
    if (!relative.empty()) relative += PathSeparator;
    relative += entry.FileName;
    auto path = engine::ContentPath::Resolve(DataPath(), relative);
    // An empty file name is refused on its own, because the path would then name only the folder.
    if (!path || entry.FileName.empty()) {
        engine::Debug::LogException(std::runtime_error("Master data: '" + relative +
                                                       "' is no file inside the data folder."));
        return std::nullopt;
    }
    return FileRead::Start(std::move(*path));
}

ByteBufferPtr MasterDataLoader::FromFileRead(FileRead::Result result, std::string_view fileName) {
    if (result.Error) {
        try {
            // An exception_ptr gives no access to its message, so the error is rethrown here just
            // to read what().
            std::rethrow_exception(result.Error);
        } catch (const std::exception& e) {
            engine::Debug::LogException(
                std::runtime_error("Master data: reading '" + std::string(fileName) + "' failed: " + e.what()));
        }
        return nullptr;
    }
    return FromBytes(std::move(result.Bytes));
}

ByteBufferPtr MasterDataLoader::FromTextAssetBytes(std::span<const uint8_t> bytes) {
    return FromBytes(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

ByteBufferPtr MasterDataLoader::FromBytes(std::vector<uint8_t> bytes) {
    return std::make_shared<const ByteBuffer>(std::move(bytes));
}

ByteBufferPtr MasterDataLoader::FromReversedBase64(std::string_view text, std::string_view fileName) {
    std::optional<std::vector<uint8_t>> decoded = DecodeBase64(text);
    if (!decoded) {
        engine::Debug::LogError("Master data: the text of '" + std::string(fileName) +
                                "' is not valid Base64; the table gets no rows from it.");
        return nullptr;
    }
    // The stored text encodes the bytes back to front: "AwIB" decodes to 3, 2, 1 and becomes 1, 2,
    // 3 here.
    std::reverse(decoded->begin(), decoded->end());
    return FromBytes(std::move(*decoded));
}

std::optional<std::vector<uint8_t>> MasterDataLoader::DecodeBase64(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    // The character is unsigned because isspace and isalnum are undefined for negative values.
    for (unsigned char c : text) {
        if (std::isspace(c)) continue;
        if (!std::isalnum(c) && c != '+' && c != '/' && c != '=') return std::nullopt;
        clean.push_back(static_cast<char>(c));
    }
    // Base64 comes in groups of four characters, and EVP_DecodeBlock takes its length as an int,
    // hence both limits. Empty text passes and gives an empty vector, not a failure.
    if (clean.size() % 4 != 0 || clean.size() > static_cast<size_t>(INT32_MAX)) return std::nullopt;
    const size_t padding = clean.empty() ? 0 : (clean.back() == '=') + (clean.size() > 1 && clean[clean.size() - 2] == '=');
    if (clean.find('=') < clean.size() - padding) return std::nullopt;  // '=' only as the final padding
    std::vector<uint8_t> bytes(clean.size() / 4 * 3);
    if (!clean.empty()) {
        const int n = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(clean.data()),
                                      static_cast<int>(clean.size()));
        if (n < 0) return std::nullopt;
        // EVP_DecodeBlock counts padding as decoded zero bytes. "TQ==" returns 3 with a padding of
        // 2, so 1 byte stays.
        bytes.resize(static_cast<size_t>(n) - padding);
    }
    return bytes;
}

}  // namespace orvane
