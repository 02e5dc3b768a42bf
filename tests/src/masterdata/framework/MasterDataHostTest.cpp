#include <gtest/gtest.h>

#include "src/masterdata/Catalogs.h"
#include "src/masterdata/Tables.h"
#include "masterdata/tables/BodyData.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/framework/MasterDataLoader.h"
#include "masterdata/framework/TableRepository.h"
#include "addressables/Addressables.h"

using namespace orvane;
using engine::Debug;
using engine::LogType;
using mdtest::Catalog;
using mdtest::Entry;

namespace {

// Names both types explicitly, because otherwise they are derived from the file name: "a.bytes"
// would look for a table called "a". With this helper several files can feed the one BodyData
// table.
MasterDataEntry Body(std::string file, bool autoRegister = true, std::string nameKey = {}) {
    MasterDataEntry e = Entry(std::move(file), autoRegister, std::move(nameKey));
    e.RowTypeName = "BodyData";
    e.RepositoryTypeName = "BodyData";
    return e;
}

// Copies the names into owned strings in row order, so comparing the result checks the order and
// duplicates as well as the content.
std::vector<std::string> Names(const std::vector<BodyData>& rows) {
    std::vector<std::string> names;
    for (const auto& row : rows) names.emplace_back(BodyData::Text(row->Name()));
    return names;
}

// Serves the 32-bit test table from fixed buffers.
class KeyTables final : public IRepositoryFactory, public IMasterDataLoader {
public:
    // The row type is an out parameter and has to describe the same rows as the repository
    // returned with it, here KeyData for both.
    std::unique_ptr<ITableRepository> Create(const MasterDataCatalog&, const MasterDataEntry&,
                                             const RowType*& rowType) override {
        rowType = &RowTypeOf<mdtest::KeyData>();
        return std::make_unique<TableRepository<mdtest::KeyData>>();
    }
    // Null is enough here: registration through this factory still succeeds with the row type and
    // the repository from Create.
    const RepositoryType* GetRepositoryType(const MasterDataCatalog&, const MasterDataEntry&) override { return nullptr; }
    const RowType* GetRowType(const MasterDataCatalog&, const MasterDataEntry&) override {
        return &RowTypeOf<mdtest::KeyData>();
    }
    // The entry is ignored, so any file name yields the keys -1 and 3 and no file has to exist.
    ByteBufferPtr Load(const MasterDataCatalog&, const MasterDataEntry&) override { return mdtest::KeyBuffer({-1, 3}); }
};

// The file loader, recording which entries it begins and loads; with early off it begins none
// (as a loader that cannot start early), so every entry loads at its turn.
class RecordingLoader final : public IMasterDataLoader {
public:
    explicit RecordingLoader(bool early) : early_(early) {}
    // Calls that files_ makes on itself do not pass through this override, so the list holds just
    // the loads asked of the recorder.
    ByteBufferPtr Load(const MasterDataCatalog& catalog, const MasterDataEntry& entry) override {
        loaded.push_back(entry.FileName);
        return files_.Load(catalog, entry);
    }
    // An empty result means that nothing was started, and the registry then calls Load for that
    // entry. The name is recorded only when a read really begins, so begun and loaded tell the two
    // routes apart.
    PendingBuffer BeginLoad(const MasterDataCatalog& catalog, const MasterDataEntry& entry) override {
        if (!early_) return {};
        begun.push_back(entry.FileName);
        return files_.BeginLoad(catalog, entry);
    }
    // Forwarded so that early reads run under the file loader's own batch handle, as they would
    // without the recorder.
    std::shared_ptr<void> OpenBatch() override { return files_.OpenBatch(); }
    std::vector<std::string> begun, loaded;

private:
    bool early_;
    MasterDataLoader files_;
};

}  // namespace

TEST(MasterDataHost, GameCodeReadsTheBundledBodyTableThroughTheCatalogAndFileRoute) {
    engine::Application::SetDataPath(ORVANE_TEST_CONTENT);
    // The entry gives no type names, so "BodyData" is taken from the file name for both the row
    // type and the repository.
    auto set = mdtest::Set({Catalog("masterdata", {Entry("BodyData.bytes")})});
    mdtest::Host(set);

    // Game code reaches the host through the singleton access.
    engine::Ref<MasterDataHost> host = MasterDataHost::Instance();
    ASSERT_TRUE(host);
    BodyData keeper = host->Get<BodyData>(10000000002);
    ASSERT_TRUE(keeper.HasBuffer());
    EXPECT_EQ(BodyData::Text(keeper->Name()), "Lantern Keeper");
    EXPECT_EQ(keeper->CatalogueKind(), 2);
    EXPECT_EQ(keeper->ModelVariant(), 2);
    // An unknown key is no error: the lookup returns a row without a buffer, and the check at the
    // end confirms that nothing was logged for it.
    EXPECT_FALSE(host->Get<BodyData>(10000000099).HasBuffer());

    auto all = host->GetAll<BodyData>();
    ASSERT_TRUE(all);
    EXPECT_EQ(Names(*all), (std::vector<std::string>{"Wanderer", "Lantern Keeper", "Moss Hound", "Hollow Sentinel",
                                                        "Thorn Warden", "Warden's Hound", "Thornling", "Glade Stump",
                                                        "Briarling", "Ferryman"}));
    // FindAll returns an optional list, which keeps "no such table" (no value) apart from "no row
    // matched" (an empty list).
    auto collectible = host->FindAll<BodyData>([](const BodyData& b) { return b->IsCollectible(); });
    ASSERT_TRUE(collectible);
    EXPECT_EQ(collectible->size(), 3u);
    EXPECT_EQ(BodyData::Text(host->Find<BodyData>([](const BodyData& b) { return b->BehaviourFlagA(); })->Name()),
              "Hollow Sentinel");
    EXPECT_EQ(Debug::CountOf(LogType::Error) + Debug::CountOf(LogType::Exception), 0u);
}

TEST(MasterDataHost, TheBundledCatalogSetLoadsByAddress) {
    engine::Application::SetDataPath(ORVANE_TEST_CONTENT);
    // Both waits block until their operation has finished, so the host is made with the loaded set
    // in hand.
    addressables::Addressables::InitializeAsync().WaitForCompletion();
    auto set = addressables::Addressables::LoadAssetAsync<MasterDataCatalogSet>(MasterDataHost::CatalogSetAddress)
                   .WaitForCompletion();
    ASSERT_TRUE(set);
    auto host = mdtest::Host(set);
    auto all = host->GetAll<BodyData>();
    ASSERT_TRUE(all);
    EXPECT_EQ(all->size(), 10u);
    // The key 20000000001 is above 4294967295, the largest 32-bit value, so this lookup works only
    // if keys stay 64 bits wide from the call down to the index.
    EXPECT_EQ(BodyData::Text(host->Get<BodyData>(20000000001)->SoundSetName()), "hound");
}

// Each lookup has its own way to say that the table is absent: a row without buffer, a null list,
// an empty optional or false. The predicates accept every row, so an empty answer cannot come from
// the filter.
TEST(MasterDataHost, ARowTypeWithoutTableReportsAMissingTable) {
    engine::Application::SetDataPath(ORVANE_TEST_CONTENT);
    auto host = mdtest::Host(mdtest::Set({Catalog("masterdata", {Entry("BodyData.bytes")})}));
    EXPECT_FALSE(host->Get<mdtest::KeyData>(1).HasBuffer());
    EXPECT_EQ(host->GetAll<mdtest::KeyData>(), nullptr);
    EXPECT_FALSE(host->FindAll<mdtest::KeyData>([](const auto&) { return true; }).has_value());
    EXPECT_FALSE(host->Contains<mdtest::KeyData>(1));
    EXPECT_FALSE(host->Find<mdtest::KeyData>([](const auto&) { return true; }).HasBuffer());
}

TEST(MasterDataHost, ABadTableIsLoggedAndEveryOtherTableStillLoads) {
    auto dir = mdtest::DataFolder();
    // Twelve bytes whose first four, read as a little-endian root offset, give 16. That points
    // past the end, so the verifier refuses the buffer although the file itself reads well.
    mdtest::WriteFile(dir / "tables" / "broken.bytes", {0x10, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3, 4});
    mdtest::WriteFile(dir / "tables" / "good.bytes", mdtest::BodyBytes({{7, "kept"}}));
    // This file exists and holds a valid row, so its absence from the result comes from the path
    // check and not from a failed read or a bad table.
    mdtest::WriteFile(dir / "outside.bytes", mdtest::BodyBytes({{8, "outside"}}));
    // The good entry stands last, so its row arrives only if none of the three failures before it
    // stops the registration loop.
    auto host = mdtest::Host(mdtest::Set({Catalog(
        "tables", {Body("missing.bytes"), Body("broken.bytes"), Body("../outside.bytes"), Body("good.bytes")})}));

    auto all = host->GetAll<BodyData>();
    ASSERT_TRUE(all);
    EXPECT_EQ(Names(*all), (std::vector<std::string>{"kept"}));
    EXPECT_EQ(Debug::CountOf(LogType::Exception), 2u);  // the missing file and the path outside the folder
    EXPECT_TRUE(Debug::Contains(LogType::Exception, "missing.bytes"));
    EXPECT_TRUE(Debug::Contains(LogType::Error, "'BodyData'"));  // the buffer the verifier refused
}

// Counts exactly, where the test above only looks for the error text: a failed read gives one
// exception entry, a refused buffer one error entry, and neither failure is reported a second
// time.
TEST(MasterDataHost, AMissingACorruptAndAGoodFileReportExactlyTheTwoFailures) {
    auto dir = mdtest::DataFolder();
    mdtest::WriteFile(dir / "tables" / "corrupt.bytes", {0x10, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3, 4});
    mdtest::WriteFile(dir / "tables" / "good.bytes", mdtest::BodyBytes({{7, "kept"}}));
    auto host = mdtest::Host(
        mdtest::Set({Catalog("tables", {Body("missing.bytes"), Body("corrupt.bytes"), Body("good.bytes")})}));

    EXPECT_EQ(Names(*host->GetAll<BodyData>()), (std::vector<std::string>{"kept"}));
    EXPECT_EQ(Debug::CountOf(LogType::Exception), 1u);
    EXPECT_TRUE(Debug::Contains(LogType::Exception, "missing.bytes"));
    EXPECT_EQ(Debug::CountOf(LogType::Error), 1u);
    EXPECT_TRUE(Debug::Contains(LogType::Error, "'BodyData'"));
}

TEST(MasterDataHost, TablesReadSideBySideRegisterInEntryOrderAndOnce) {
    auto dir = mdtest::DataFolder();
    std::vector<MasterDataEntry> entries;
    std::vector<std::string> files, names;
    for (int i = 0; i < 24; ++i) {
        const std::string file = "t" + std::to_string(i) + ".bytes";
        // Sizes differ widely, so the reads end in no particular order.
        std::vector<mdtest::Body> rows{{i, "r" + std::to_string(i)}};
        // Filler keys start at 100000 * (i + 1) + 1 and add at most 1599, so they collide neither
        // between files nor with the first rows, whose keys are 0 to 23. File 0 gets no filler,
        // file 4 gets 1599 rows of it.
        for (int j = 1; j < (i % 5) * 400; ++j) rows.push_back({100000 * (i + 1) + j, "filler"});
        mdtest::WriteFile(dir / "tables" / file, mdtest::BodyBytes(rows));
        entries.push_back(Body(file, true, "tables"));
        files.push_back(file);
        names.push_back("r" + std::to_string(i));
    }
    // Both routes must give the same table. Each pass builds its own loader and registry, so
    // nothing registered in the first pass can satisfy the second.
    for (bool early : {true, false}) {
        auto loader = std::make_shared<RecordingLoader>(early);
        MasterDataRegistry registry(loader, std::make_shared<RepositoryFactory>());
        auto catalog = Catalog("tables", entries);
        registry.RegisterSource(catalog);
        // From here on everything repeats work already done: the same catalog, a load by name and
        // a single entry. The lists compared below would hold extra names if one of these calls
        // read a file again.
        registry.RegisterSource(catalog);
        registry.LoadByName("");
        registry.RegisterEntry(catalog, catalog->Entries()[3]);

        // With early reads all 24 files are begun in entry order and Load is not called at all;
        // without them it is the other way round.
        EXPECT_EQ(loader->begun, early ? files : std::vector<std::string>{}) << early;
        EXPECT_EQ(loader->loaded, early ? std::vector<std::string>{} : files) << early;
        std::vector<std::string> firsts;
        // Dropping the filler leaves one row per file, so the remaining names show the order in
        // which whole files were added, whichever read ended first.
        for (const BodyData& row : *registry.GetAll<BodyData>())
            if (BodyData::Text(row->Name()) != "filler") firsts.emplace_back(BodyData::Text(row->Name()));
        EXPECT_EQ(firsts, names) << early;
        EXPECT_EQ(BodyData::Text(registry.Get<BodyData>(23)->Name()), "r23") << early;
    }
    EXPECT_EQ(Debug::CountOf(LogType::Error) + Debug::CountOf(LogType::Exception), 0u);
}

TEST(MasterDataHost, TwoEntriesOfOneTableShareARepositoryInRegistrationOrder) {
    auto dir = mdtest::DataFolder();
    mdtest::WriteFile(dir / "tables" / "a.bytes", mdtest::BodyBytes({{1, "a1"}, {2, "a2"}}));
    mdtest::WriteFile(dir / "tables" / "b.bytes", mdtest::BodyBytes({{2, "b2"}, {3, "b3"}}));
    auto host = mdtest::Host(mdtest::Set({Catalog("tables", {Body("a.bytes"), Body("b.bytes")})}));

    auto all = host->GetAll<BodyData>();
    EXPECT_EQ(Names(*all), (std::vector<std::string>{"a1", "a2", "b2", "b3"}));
    // Key 2 is in both files. The list keeps both rows, but the key stays with the file registered
    // first, so "a2" is returned and not "b2".
    EXPECT_EQ(BodyData::Text(host->Get<BodyData>(2)->Name()), "a2");
    EXPECT_EQ(BodyData::Text(host->Get<BodyData>(3)->Name()), "b3");
}

TEST(MasterDataHost, EntriesWithoutAutoRegisterLoadByName) {
    auto dir = mdtest::DataFolder();
    mdtest::WriteFile(dir / "tables" / "a.bytes", mdtest::BodyBytes({{1, "a"}}));
    mdtest::WriteFile(dir / "tables" / "b.bytes", mdtest::BodyBytes({{2, "b"}}));
    auto host = mdtest::Host(mdtest::Set(
        {Catalog("tables", {Body("a.bytes", false, "BodyDataList"), Body("b.bytes", false, "other")})}));
    // Without automatic registration no repository exists yet, so the list is null and not merely
    // empty.
    EXPECT_EQ(host->GetAll<BodyData>(), nullptr);

    // The name "BodyData" picks the entry keyed "BodyDataList" and leaves the one keyed "other".
    // The second call finds the entry already registered and adds no second row.
    host->LoadByName("BodyData");
    host->LoadByName("BodyData");
    EXPECT_EQ(Names(*host->GetAll<BodyData>()), (std::vector<std::string>{"a"}));
    host->LoadByName("");  // every name key ends with the empty name
    EXPECT_EQ(Names(*host->GetAll<BodyData>()), (std::vector<std::string>{"a", "b"}));
}

TEST(MasterDataHost, UnresolvedEntriesAreRetriedButOneWithoutRepositoryIsNot) {
    auto dir = mdtest::DataFolder();
    // Neither a row type nor a repository can be found from the name "Nothing".
    MasterDataEntry noRow = Entry("Nothing.bytes", false, "x");
    MasterDataEntry noRepository = Entry("Other.bytes", false, "x");
    // The row type resolves through this name, while the repository is still looked up from the
    // file name "Other" and is not found.
    noRepository.RowTypeName = "BodyData";
    auto host = mdtest::Host(mdtest::Set({Catalog("tables", {noRow, noRepository})}));

    host->LoadByName("x");
    const size_t first = Debug::CountOf(LogType::Warning);
    EXPECT_GT(first, 0u);
    EXPECT_TRUE(Debug::Contains(LogType::Warning, "orvane.OtherRepository") ||
                Debug::Contains(LogType::Warning, "'Other'"));
    // Cleared so that the checks below see only the second attempt: the entry without row type is
    // looked up and warned about again, the one without repository is passed over in silence.
    Debug::ClearCaptured();
    host->LoadByName("x");
    EXPECT_TRUE(Debug::Contains(LogType::Warning, "'Nothing'"));
    EXPECT_FALSE(Debug::Contains(LogType::Warning, "'Other'"));
}

TEST(MasterDataHost, ACatalogRegistersOnceAndADestroyedOneNotAtAll) {
    auto dir = mdtest::DataFolder();
    mdtest::WriteFile(dir / "tables" / "a.bytes", mdtest::BodyBytes({{1, "a"}}));
    auto catalog = Catalog("tables", {Body("a.bytes")});
    // The same catalog comes in three times, twice in the set and once by the call below, yet its
    // row and its registration are counted once.
    auto host = mdtest::Host(mdtest::Set({catalog, catalog}));
    host->RegisterSource(catalog);
    EXPECT_EQ(host->GetAll<BodyData>()->size(), 1u);
    EXPECT_EQ(host->Registry()->Catalogs().size(), 1u);

    // A separate object with the same content, so it is not turned away as a duplicate; being
    // destroyed is what keeps it out.
    auto gone = Catalog("tables", {Body("a.bytes")});
    engine::Object::DestroyImmediate(gone.get());
    host->RegisterSource(gone);
    EXPECT_EQ(host->Registry()->Catalogs().size(), 1u);
}

TEST(MasterDataHost, ContainsSignExtendsItsKeyAndDisposeLeavesEveryTableMissing) {
    auto host = mdtest::Host(mdtest::Set({}));
    // One object serves as factory and loader. Both are put in place before the catalog is
    // registered, because registering it loads its entry straight away.
    auto tables = std::make_shared<KeyTables>();
    host->SetFactory(tables);
    host->SetLoader(tables);
    host->RegisterSource(Catalog("any", {Entry("k.bytes")}));

    EXPECT_TRUE(host->Contains<mdtest::KeyData>(-1));
    EXPECT_EQ(host->Get<mdtest::KeyData>(-1)->Id(), -1);
    // The stored 32-bit -1 widens to the 64-bit -1. 0xFFFFFFFF is 4294967295 as a 64-bit key,
    // which zero extension would have matched by mistake.
    EXPECT_FALSE(host->Get<mdtest::KeyData>(0xFFFFFFFFLL).HasBuffer());

    auto view = host->GetAll<mdtest::KeyData>();
    EXPECT_EQ(view->size(), 2u);
    // Taken before Dispose, since afterwards the table can no longer be asked for.
    auto kept = host->Get<mdtest::KeyData>(3);
    host->Dispose();
    EXPECT_TRUE(view->empty());  // the earlier view stays valid and shows the cleared table
    EXPECT_EQ(kept->Id(), 3);    // a kept row still reads its buffer
    EXPECT_EQ(host->GetAll<mdtest::KeyData>(), nullptr);
    EXPECT_FALSE(host->Contains<mdtest::KeyData>(3));
    host->SetLoader(nullptr);  // no registry: nothing happens
}

// A null loader is refused by the constructor and the setter alike, and a null factory by its
// setter, each with an exception. The host behaves differently after Dispose, where the same null
// is ignored.
TEST(MasterDataRegistry, RefusesAMissingLoaderOrFactory) {
    MasterDataRegistry registry(std::make_shared<MasterDataLoader>(), std::make_shared<KeyTables>());
    EXPECT_THROW(registry.SetLoader(nullptr), std::invalid_argument);
    EXPECT_THROW(registry.SetFactory(nullptr), std::invalid_argument);
    EXPECT_THROW(MasterDataRegistry(nullptr, std::make_shared<KeyTables>()), std::invalid_argument);
}

TEST(MasterDataHost, CreateStoresItsSetOnlyAfterWaking) {
    // The path leads to the real content, so the null list at the end cannot be blamed on a file
    // that was not found.
    engine::Application::SetDataPath(ORVANE_TEST_CONTENT);
    auto set = mdtest::Set({Catalog("masterdata", {Entry("BodyData.bytes")})});
    auto host = MasterDataHost::Create(set);
    EXPECT_EQ(host->gameObject()->hideFlags(), engine::HideFlags::HideAndDontSave);
    EXPECT_EQ(host->CatalogSet(), set);
    EXPECT_EQ(host->GetAll<BodyData>(), nullptr);  // initialised before the set was stored
}
