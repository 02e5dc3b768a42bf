// Asset kinds the engine registers reach the asset kit, also when registered after it started;
// a loader's failure is the operation's exception.
#include "Fixture.h"
#include "addressables/Exceptions.h"
#include "engine/content/AssetKinds.h"
#include "engine/content/TextAsset.h"

using namespace addressables;
using namespace addrtest;

TEST_F(Content, EngineKindsLoadThroughTheKitAndTheirFailuresFailTheOperation) {
  WriteStandard();
  Write("ledgers/good.ledger", "gold 12");
  Write("ledgers/bad.ledger", "");
  Write("ledgers.json", R"({"entries": [
    {"address": "Ledger/Good", "type": "Ledger", "file": "ledgers/good.ledger"},
    {"address": "Ledger/Bad", "type": "Ledger", "file": "ledgers/bad.ledger"}]})");
  // Must stay ahead of the registration below: with the kit already running, the Ledger kind can
  // reach it only as a late registration.
  ASSERT_TRUE(Addressables::LoadAssetAsync<engine::TextAsset>("Text/Utf8").WaitForCompletion());  // the kit runs

  // The name matches the type field of the two catalog entries, and the type id is the type the
  // loads below ask for.
  engine::AssetKinds::Register({"Ledger", typeid(engine::TextAsset), [](const std::filesystem::path& file) {
                                  std::ifstream in(file, std::ios::binary);
                                  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
                                  if (bytes.empty()) throw std::runtime_error(file.filename().string() + ": an empty ledger");
                                  return std::make_shared<engine::TextAsset>(bytes);
                                },
                                {}});
  // Both Ledger addresses are listed only in this second catalog, so loading them has to wait for
  // it.
  Addressables::LoadContentCatalogAsync("ledgers.json").WaitForCompletion();
  auto good = Addressables::LoadAssetAsync<engine::TextAsset>("Ledger/Good");
  ASSERT_TRUE(good.WaitForCompletion());
  EXPECT_EQ(good.Result()->text(), "gold 12");

  auto bad = Addressables::LoadAssetAsync<engine::TextAsset>("Ledger/Bad");
  bad.WaitForCompletion();
  EXPECT_EQ(bad.Status(), AsyncOperationStatus::Failed);
  ASSERT_TRUE(bad.OperationException());
  try {
    // Rethrowing is how the message behind an exception pointer is reached, and a null pointer
    // must not be rethrown, hence the assertion before. Only OperationException is caught, so the
    // loader's runtime_error passed on unwrapped would escape and fail the test.
    std::rethrow_exception(bad.OperationException());
  } catch (const OperationException& e) {
    EXPECT_NE(std::string(e.what()).find("bad.ledger: an empty ledger"), std::string::npos) << e.what();
  }
  Addressables::Release(good);
  Addressables::Release(bad);
}
