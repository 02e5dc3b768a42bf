/*
 * Follows one catalog entry through the steps that make it a table: the loader fetches its bytes,
 * the format decides whether they are decoded, and the factory finds the row type and repository
 * by name. An entry with a well-formed asset key is loaded through Addressables; otherwise its
 * file is read from the catalog's folder inside the data folder. Load failures come back as a null
 * buffer with a log entry, not as an exception to the caller. The log capture is shared, so cases
 * that look at it clear it first. The last test covers the catalog itself, its lookup by name key
 * and its reading from JSON.
 */
#include <gtest/gtest.h>

#include "src/masterdata/Catalogs.h"
#include "src/masterdata/Tables.h"
#include "masterdata/framework/MasterDataLoader.h"
#include "masterdata/framework/RepositoryFactory.h"
#include "masterdata/framework/TableRepository.h"
#include "engine/content/JsonFile.h"
#include "addressables/Addressables.h"
#include "engine/serialization/Serialization.h"


using namespace orvane;
using engine::Debug;
using engine::LogType;

namespace {
// Null and empty buffers both become an empty vector, so a test that must tell them apart also
// checks the pointer.
std::vector<uint8_t> BytesOf(const ByteBufferPtr& buffer) {
    return buffer ? std::vector<uint8_t>(buffer->Bytes().begin(), buffer->Bytes().end()) : std::vector<uint8_t>{};
}
}  // namespace

TEST(MasterDataLoader, ReversedBase64DecodesThenReversesAndRefusesBadText) {
    struct Case {
        const char* text;
        bool valid;
        std::vector<uint8_t> bytes;
    };
    // "AQID" decodes to 1, 2, 3 and is then reversed to 3, 2, 1. Whitespace is skipped wherever it
    // stands, even inside a group of four. Refused are a group without its padding ("AQI"), a
    // character outside the alphabet, padding in the middle ("A=ID") and text left over after a
    // full group.
    const Case cases[] = {
        {"AQID", true, {3, 2, 1}},     {" AQ\nI D\r\n", true, {3, 2, 1}}, {"AQI=", true, {2, 1}},
        {"AQ==", true, {1}},           {"", true, {}},                    {"AQI", false, {}},
        {"A?ID", false, {}},           {"A=ID", false, {}},               {"AQID-", false, {}},
    };
    for (const Case& c : cases) {
        Debug::ClearCaptured();
        ByteBufferPtr buffer = MasterDataLoader::FromReversedBase64(c.text, "t.txt");
        // Checked apart from the bytes because empty text is valid: it gives an empty buffer, not
        // a null one.
        EXPECT_EQ(buffer != nullptr, c.valid) << c.text;
        EXPECT_EQ(BytesOf(buffer), c.bytes) << c.text;
        EXPECT_EQ(Debug::Contains(LogType::Error, "not valid Base64"), !c.valid) << c.text;
    }
    // These bytes are also valid Base64, so getting them back unchanged shows that this route does
    // no decoding.
    const std::vector<uint8_t> raw = {'A', 'Q', 'I', 'D'};
    EXPECT_EQ(BytesOf(MasterDataLoader::FromTextAssetBytes(raw)), raw);
}

TEST(MasterDataLoader, ABase64TableRegistersAndBadBase64LeavesItEmpty) {
    // The Base64 text (in lines) of a body buffer with one row, bytes reversed.
    std::string text, error;
    ASSERT_TRUE(engine::JsonFile::ReadBytes(std::string(ORVANE_SOURCE_DIR) + "/tests/src/masterdata/ReversedBody.b64", text, error));
    TableRepository<BodyData> repo;
    repo.Register(MasterDataLoader::FromReversedBase64(text));
    // Four characters have the right length but lie outside the alphabet, so the decoder returns
    // null. Registering null adds no row and leaves the earlier one in place.
    repo.Register(MasterDataLoader::FromReversedBase64("@@@@"));
    ASSERT_EQ(repo.All().size(), 1u);
    EXPECT_EQ(repo.All()[0]->Id(), 42);
}

TEST(MasterDataLoader, TheFileRouteReadsOnAWorkerAndStaysInsideTheDataFolder) {
    auto dir = mdtest::DataFolder();
    const auto bytes = mdtest::BodyBytes({{5, "five"}});
    mdtest::WriteFile(dir / "tables" / "t.bytes", bytes);
    auto catalog = mdtest::Catalog("tables", {});
    MasterDataLoader loader;
    EXPECT_EQ(BytesOf(loader.Load(*catalog, mdtest::Entry("t.bytes"))), bytes);

    MasterDataEntry unset = mdtest::Entry("t.bytes");
    unset.Asset = addressables::AssetReference("not-a-guid");  // a malformed key takes the file route
    EXPECT_EQ(BytesOf(loader.Load(*catalog, unset)), bytes);

    // A path that climbs out of the folder, an absolute path, an empty name and an absent file all
    // end alike: a null buffer and exactly one logged exception.
    for (const char* bad : {"../t.bytes", "/etc/passwd", "", "absent.bytes"}) {
        Debug::ClearCaptured();
        EXPECT_EQ(loader.Load(*catalog, mdtest::Entry(bad)), nullptr) << bad;
        EXPECT_EQ(Debug::CountOf(LogType::Exception), 1u) << bad;
    }

    // The read's result reaches the main thread through the player loop.
    std::vector<uint8_t> got;
    bool done = false;
    // The callback writes to locals by reference, so the loop below has to run until it has fired,
    // before these variables go out of scope.
    FileRead::Start(dir / "tables" / "t.bytes").OnCompleted([&](FileRead::Result r) {
        got = r.Bytes;
        done = true;
    });
    EXPECT_TRUE(engine::Player::RunUntil([&] { return done; }));
    EXPECT_EQ(got, bytes);
}

// With no folder of its own the catalog reads directly from the data folder, which then becomes
// the boundary: one step up already leaves it.
TEST(MasterDataLoader, ACatalogWithAnEmptyFolderReadsFromTheDataFolderItself) {
    auto dir = mdtest::DataFolder();
    const auto bytes = mdtest::BodyBytes({{7, "seven"}});
    mdtest::WriteFile(dir / "root.bytes", bytes);
    auto catalog = mdtest::Catalog("", {});
    MasterDataLoader loader;
    // Cleared so that the count of zero speaks for this load alone.
    Debug::ClearCaptured();
    EXPECT_EQ(BytesOf(loader.Load(*catalog, mdtest::Entry("root.bytes"))), bytes);
    EXPECT_EQ(Debug::CountOf(LogType::Exception), 0u);
    for (const char* bad : {"", "/etc/passwd", "../root.bytes"}) {
        Debug::ClearCaptured();
        EXPECT_EQ(loader.Load(*catalog, mdtest::Entry(bad)), nullptr) << bad;
        EXPECT_EQ(Debug::CountOf(LogType::Exception), 1u) << bad;
    }
}

TEST(MasterDataLoader, TheAssetRouteConvertsTextAssetsByFormat) {
    auto dir = mdtest::DataFolder();
    std::string base64, error;
    ASSERT_TRUE(engine::JsonFile::ReadBytes(std::string(ORVANE_SOURCE_DIR) + "/tests/src/masterdata/ReversedBody.b64", base64, error));
    const auto raw = mdtest::BodyBytes({{1, "raw"}});
    mdtest::WriteFile(dir / "raw.bytes", raw);
    mdtest::WriteFile(dir / "body.txt", std::vector<uint8_t>(base64.begin(), base64.end()));
    mdtest::WriteFile(dir / "bad.txt", {'A', '?', '=', '='});
    // Three of these are listed in the catalog written below. The fourth is well formed but
    // unknown, which makes it an asset that cannot be found.
    const std::string guids[] = {"00000000000000000000000000000001", "00000000000000000000000000000002",
                                 "00000000000000000000000000000003", "00000000000000000000000000000004"};
    // The lambda is called on the spot to build the JSON. The file is written before Addressables
    // is initialised, as the loads below find their assets by the guids in it.
    mdtest::WriteFile(dir / "catalog.json", [&] {
        std::string c = R"({"entries": [
          {"address": "Raw", "type": "Bytes", "file": "raw.bytes", "guid": ")" + guids[0] + R"("},
          {"address": "Text", "type": "TextAsset", "file": "body.txt", "guid": ")" + guids[1] + R"("},
          {"address": "Bad", "type": "TextAsset", "file": "bad.txt", "guid": ")" + guids[2] + R"("}]})";
        return std::vector<uint8_t>(c.begin(), c.end());
    }());
    addressables::Addressables::InitializeAsync().WaitForCompletion();

    auto catalog = mdtest::Catalog("tables", {});
    auto entry = [](const std::string& guid, int32_t format) {
        // No file of this name is written, so a buffer can only have come through the asset key.
        MasterDataEntry e = mdtest::Entry("none.bytes");
        e.Asset = addressables::AssetReference(guid);
        e.Format = format;
        return e;
    };
    MasterDataLoader loader;
    EXPECT_EQ(BytesOf(loader.Load(*catalog, entry(guids[0], 0))), raw);
    // With format 7 the text asset comes back as it is stored, still in Base64. The same asset is
    // decoded further down, where the entry carries the reversed Base64 format.
    EXPECT_EQ(BytesOf(loader.Load(*catalog, entry(guids[1], 7))), std::vector<uint8_t>(base64.begin(), base64.end()));

    TableRepository<BodyData> repo;
    repo.Register(loader.Load(*catalog, entry(guids[1], MasterDataEntry::FormatReversedBase64)));
    ASSERT_EQ(repo.All().size(), 1u);
    EXPECT_EQ(repo.All()[0]->Id(), 42);

    Debug::ClearCaptured();
    // "A?==" has the right length and padding but a character outside the alphabet, so the asset
    // loads and the conversion is what fails.
    EXPECT_EQ(loader.Load(*catalog, entry(guids[2], MasterDataEntry::FormatReversedBase64)), nullptr);
    EXPECT_TRUE(Debug::Contains(LogType::Error, "not valid Base64"));
    EXPECT_EQ(loader.Load(*catalog, entry(guids[3], 0)), nullptr);  // no such asset
    EXPECT_TRUE(Debug::Contains(LogType::Error, "did not load"));
}

TEST(RepositoryFactory, ResolvesTypeNamesFromEntriesAndFileNames) {
    struct Case {
        std::string ns, file, rowName, repoName;
        bool row, repo;
        size_t warnings;
    };
    // A given type name is tried first, then the file name without directory and last extension,
    // and each failed lookup warns once. "Nope" with "x.bytes" gives three warnings: the row type
    // under "Nope", the row type under "x" and the repository under "x". An empty namespace leaves
    // plain "BodyData", which matches neither type and gives two.
    const Case cases[] = {
        {"orvane", "BodyData.bytes", "", "", true, true, 0},
        {"orvane", "sub/dir/BodyData.bytes", "", "", true, true, 0},    // only the file part names the type
        {"orvane", "mst_BodyData.bytes", "", "", true, false, 1},       // the mark is dropped for the row type only
        {"orvane", "x.bytes", "BodyData", "BodyData", true, true, 0},   // the repository name gets its suffix
        {"orvane", "BodyData.bytes", "Nope", "", true, true, 1},        // falls back to the file name
        {"orvane", "x.bytes", "Nope", "", false, false, 3},
        {" \t", "orvane.BodyData.bytes", "", "", true, true, 0},       // a blank namespace adds no prefix
        {"", "BodyData.bytes", "", "", false, false, 2},
        {"orvane", "Unbuilt.bytes", "", "", false, false, 2},          // no table of that name is built
    };
    for (const Case& c : cases) {
        Debug::ClearCaptured();
        auto catalog = mdtest::Catalog("f", {}, c.ns);
        MasterDataEntry e = mdtest::Entry(c.file);
        e.RowTypeName = c.rowName;
        e.RepositoryTypeName = c.repoName;
        // A new factory for each case, so no earlier lookup can influence the result or the number
        // of warnings.
        RepositoryFactory factory;
        EXPECT_EQ(factory.GetRowType(*catalog, e) == &RowTypeOf<BodyData>(), c.row) << c.file;
        EXPECT_EQ(factory.GetRepositoryType(*catalog, e) != nullptr, c.repo) << c.file;
        // Counted before Create runs, so that warnings from its own lookups stay out of the
        // number.
        EXPECT_EQ(Debug::CountOf(LogType::Warning), c.warnings) << c.file;
        const RowType* row = nullptr;
        auto repository = factory.Create(*catalog, e, row);
        EXPECT_EQ(repository != nullptr, c.row && c.repo) << c.file;
        // A cast of a null pointer gives null, so this line also holds for the cases in which no
        // repository was made.
        EXPECT_EQ(dynamic_cast<IRowRepository<BodyData>*>(repository.get()) != nullptr, c.row && c.repo);
    }
    EXPECT_EQ(MasterDataTables::Names.size(), 86u);
    EXPECT_TRUE(MasterDataTables::IsTable("normal_skill_type_group"));
}

TEST(MasterDataCatalog, FindEntriesMatchesNameKeysAndEntriesLoadFromAssetFields) {
    auto catalog = mdtest::Catalog("f", {mdtest::Entry("a", true, "BodyDataList"), mdtest::Entry("b", true, "Item")});
    EXPECT_EQ(catalog->FindEntries("").size(), 2u);
    ASSERT_EQ(catalog->FindEntries("Data").size(), 1u);
    // "Data" occurs in "BodyDataList" but not in "Item", so one entry is found.
    EXPECT_EQ(catalog->FindEntries("Data")[0]->FileName, "a");
    EXPECT_TRUE(catalog->FindEntries("zzz").empty());

    auto loaded = engine::Object::New<MasterDataCatalog>();
    engine::ReadContext context("catalog");
    engine::Serialization::ReadFields(*loaded, engine::Json::parse(R"({"Folder": "masterdata", "TypeNamespace": "orvane",
        "Entries": [{"FileName": "BodyData.bytes", "AutoRegister": true, "NameKey": "BodyDataList", "Format": 1}]})"),
                                      context);
    // Called by hand after the fields are read, and before the entries are asked for. Problems met
    // while reading are collected in the context, not thrown.
    loaded->Awake();
    EXPECT_TRUE(context.errors.empty());
    ASSERT_EQ(loaded->Entries().size(), 1u);
    EXPECT_EQ(loaded->Entries()[0]->Format, MasterDataEntry::FormatReversedBase64);
    EXPECT_TRUE(loaded->Entries()[0]->AutoRegister);
}
