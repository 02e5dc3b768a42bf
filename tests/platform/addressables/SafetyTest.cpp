/*
 * Checks that content lookups stay inside the content folder and that one broken file or entry
 * does not stop the others from loading. The path tests build links and folders around root_ and
 * compare what the catalog, ContentPath, Resources and SceneManager accept. The remaining tests
 * cover catalogs with errors and the loading of resources by name. Problems surface in two places,
 * the status of the operation and the captured error log, and the catalog tests look at both.
 */
#include "Fixture.h"
#include "engine/content/ContentPath.h"
#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"

using namespace addressables;
using namespace addrtest;
using engine::GameObject;

TEST_F(Content, PathsThatTryToLeaveTheContentFolderAreRefused) {
  // Placed beside the content folder, with the process id in its name so that test runs at the
  // same time do not share it.
  const fs::path outside = root_.parent_path() / ("orvane-outside-" + std::to_string(::getpid()));
  fs::create_directories(outside);
  std::ofstream(outside / "secret.txt") << "secret";
  // The path "link/secret.txt" has no ".." in it, so only following the link shows that it leaves
  // the folder.
  fs::create_symlink(outside, root_ / "link");
  Write("ok.txt", "fine");
  Write("catalog.json", R"({"entries": [
    {"address": "Up", "type": "TextAsset", "file": "../orvane-outside/secret.txt"},
    {"address": "Abs", "type": "TextAsset", "file": ")" + (outside / "secret.txt").string() + R"("},
    {"address": "Link", "type": "TextAsset", "file": "link/secret.txt"},
    {"address": "Hidden", "type": "TextAsset", "file": "sub/../../x.txt"},
    {"address": "BadGuid", "type": "TextAsset", "file": "ok.txt", "guid": "../../../etc/passwd"},
    {"address": "Ok", "type": "TextAsset", "file": "ok.txt"}
  ]})");
  engine::Debug::ClearCaptured();
  auto init = Addressables::InitializeAsync();
  init.WaitForCompletion();
  // A single refused entry is enough to fail the initialization as a whole, although the good
  // entry is still registered.
  EXPECT_EQ(init.Status(), AsyncOperationStatus::Failed);  // reported ...
  // The first five are addresses whose entries were refused; BadGuid names a proper file and is
  // dropped for its guid alone. The last two are paths used as keys, which must not be opened as
  // files.
  for (const char* key : {"Up", "Abs", "Link", "Hidden", "BadGuid", "../ok.txt", "/etc/passwd"}) {
    auto h = Addressables::LoadAssetAsync<engine::TextAsset>(key);
    h.WaitForCompletion();
    EXPECT_EQ(h.Status(), AsyncOperationStatus::Failed) << key;
  }
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "entries[0]: file: '../orvane-outside/secret.txt' is not inside"));
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "entries[2]: file: 'link/secret.txt' is not inside"));
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "entries[4]: guid: expected 32 hexadecimal digits"));
  // ... and the rest still loads.
  EXPECT_EQ(Addressables::LoadAssetAsync<engine::TextAsset>("Ok").WaitForCompletion()->text(), "fine");

  // The engine's own lookups keep inside too.
  for (const char* rel : {"../x", "/etc/passwd", "link/secret.txt", "a/../../x", ""})
    EXPECT_FALSE(engine::ContentPath::InContent(rel)) << rel;
  EXPECT_TRUE(engine::ContentPath::InContent("ok.txt"));
  EXPECT_FALSE(engine::Resources::Load("../../etc/passwd"));
  // Resources are named relative to their own folder and without extension, so this name would
  // reach link/secret.txt by going up one level.
  EXPECT_FALSE(engine::Resources::Load("../link/secret"));
  EXPECT_FALSE(engine::SceneManager::HasScene("../link/secret"));
  // Lies outside root_, so the test removes it itself.
  fs::remove_all(outside);
}

TEST_F(Content, PathsResolveAlikeInABatchAndTheBatchForgetsItsFolders) {
  using engine::ContentPath;
  const fs::path outside = root_.parent_path() / ("orvane-outside-batch-" + std::to_string(::getpid()));
  fs::create_directories(outside);
  std::ofstream(outside / "secret.txt") << "secret";
  Write("sub/ok.txt", "fine");
  fs::create_directory_symlink(root_ / "sub", root_ / "inside");
  fs::create_directory_symlink(outside, root_ / "out");
  // Here the file itself is the link, while its folder is a real one inside the content.
  fs::create_symlink(outside / "secret.txt", root_ / "sub/leak.txt");
  // Resolve returns paths with links followed, so the expected ones must start from the canonical
  // root as well; the temporary folder may itself be reached through a link.
  const fs::path base = fs::canonical(root_);
  struct Case {
    const char* relative;
    // Empty means the path is refused.
    std::optional<fs::path> resolved;
  };
  // Refusal depends on where a path leads, not on whether it exists: absent files and folders
  // still resolve. A link that stays inside resolves to its target, so "inside/ok.txt" becomes
  // "sub/ok.txt". The root itself, given as ".", is refused.
  const Case cases[] = {
      {"sub/ok.txt", base / "sub/ok.txt"},       {"inside/ok.txt", base / "sub/ok.txt"},
      {"./sub//ok.txt", base / "sub/ok.txt"},    {"sub/absent.txt", base / "sub/absent.txt"},
      {"out/secret.txt", std::nullopt},          {"sub/leak.txt", std::nullopt},
      {"sub/ok.txt/x", base / "sub/ok.txt/x"},   {".", std::nullopt},
      {"sub/", base / "sub"},                    {"absent/x.txt", base / "absent/x.txt"},
  };
  for (bool batched : {false, true}) {
    // Resolve is not handed the batch; the batch works by being alive. It therefore spans both
    // passes, and the optional leaves it out of the first round.
    std::optional<ContentPath::Batch> batch;
    if (batched) batch.emplace();
    for (int pass = 0; pass < 2; ++pass)  // the second pass meets the folders the batch looked up
      for (const Case& c : cases)
        EXPECT_EQ(ContentPath::Resolve(root_, c.relative), c.resolved) << c.relative << " batched " << batched;
  }

  // A folder that became a link after the batch closed is looked up again.
  {
    ContentPath::Batch batch;
    EXPECT_TRUE(ContentPath::Resolve(root_, "sub/ok.txt"));
  }
  // Removes the link leak.txt without touching its target, so secret.txt is still there for the
  // new link to reach.
  fs::remove_all(root_ / "sub");
  fs::create_directory_symlink(outside, root_ / "sub");
  // A remembered result for "sub" would let this through, since the name was a plain inside folder
  // while the batch was open.
  EXPECT_FALSE(ContentPath::Resolve(root_, "sub/secret.txt"));
  fs::remove_all(outside);
}

TEST_F(Content, ACatalogThatDoesNotParseIsReportedAndTheRestStillLoads) {
  Write("catalog.json", "{\n  \"entries\": [\n    {\"address\": \"A\" \"type\": \"TextAsset\"}\n  ]\n}");
  Write("scenes/Town.json", R"({"objects": [{"name": "Mayor"}]})");
  Write("resources/Settings.txt", "volume=3");
  engine::Debug::ClearCaptured();
  auto init = Addressables::InitializeAsync();
  engine::Player::Step();
  ASSERT_TRUE(init.IsDone());
  EXPECT_EQ(init.Status(), AsyncOperationStatus::Failed);
  try {
    std::rethrow_exception(init.OperationException());
  } catch (const std::exception& e) {
    // Column 26 is the closing quote of "type": four spaces, the brace, "address" in 6 to 14, "A"
    // in 17 to 19, then "type" in 21 to 26. That is the token found where a comma was due.
    EXPECT_NE(std::string(e.what()).find("catalog.json: parse error at line 3, column 26"), std::string::npos) << e.what();
  }
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "catalog.json: parse error at line 3"));
  // A failed initialization is not tried again; later calls return the same operation.
  EXPECT_EQ(Addressables::InitializeAsync(), init);
  // Scenes and resources are found by their folders, so they work without a usable catalog.
  engine::SceneManager::LoadScene("Town");
  EXPECT_TRUE(GameObject::Find("Mayor"));
  EXPECT_EQ(engine::Resources::Load<engine::TextAsset>("Settings")->text(), "volume=3");
  // A catalog entry that is wrong is left out alone.
  Write("more.json", R"({"entries": [{"address": "T", "type": "Nonsense", "file": "scenes/Town.json"},
                                      {"address": "Town2", "type": "Scene", "file": "scenes/Town.json"},
                                      {"type": "Scene"}]})");
  auto more = Addressables::LoadContentCatalogAsync("more.json");
  more.WaitForCompletion();
  EXPECT_EQ(more.Status(), AsyncOperationStatus::Failed);
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "entries[0]: type: unknown asset type 'Nonsense'"));
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "entries[2]: missing \"address\""));
  // The middle entry is registered although the ones before and after it were rejected.
  EXPECT_EQ(Addressables::LoadResourceLocationsAsync("Town2").WaitForCompletion().size(), 1u);
}

TEST_F(Content, ResourcesLoadSynchronouslyAndThroughTheLoop) {
  Write("resources/Boot/BootPrefab.json", R"({"root": {"name": "Boot", "components": [{"type": "AddrMarker"}]}})");
  Write("resources/Settings/Game.json", R"({"type": "Loot", "fields": {"gold": 5}})");
  // The three leading bytes are a UTF-8 byte order mark, which text() must not return.
  Write("resources/Notes.txt", "\xEF\xBB\xBFnote");
  auto boot = engine::Resources::Load<GameObject>("Boot/BootPrefab");
  ASSERT_TRUE(boot);
  EXPECT_TRUE(boot->isAsset());
  // A second load by the same path returns the same object, not another copy.
  EXPECT_EQ(engine::Resources::Load<GameObject>("Boot/BootPrefab"), boot);
  auto clone = engine::Object::Instantiate(boot);
  EXPECT_TRUE(clone->GetComponent<Marker>());
  EXPECT_EQ(engine::Resources::Load<engine::TextAsset>("Notes")->text(), "note");
  // The path exists but holds a prefab, so asking for a TextAsset gives an empty result.
  EXPECT_FALSE(engine::Resources::Load<engine::TextAsset>("Boot/BootPrefab"));
  EXPECT_FALSE(engine::Resources::Load("Missing"));

  auto req = engine::Resources::LoadAsync<Loot>("Settings/Game");
  EXPECT_FALSE(req->isDone());
  engine::Player::Step();
  ASSERT_TRUE(req->isDone());
  auto loot = req->asset().As<Loot>();
  ASSERT_TRUE(loot);
  EXPECT_EQ(loot->gold, 5);
  engine::Resources::UnloadAsset(loot);
  // Unloading empties the references that are still held, this one included.
  EXPECT_FALSE(loot);
}
