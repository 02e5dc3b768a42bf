/*
 * Loads, instantiates and releases content by address and checks what the handles report on the
 * way. Each test writes the standard content, starts operations that return handles, and finishes
 * them either with WaitForCompletion, which blocks until the result is there, or with
 * Player::Step, which runs frames. Releases go through handles, results or instances, and
 * LoadedReferenceCount shows what an address still holds. The captured log is shared state, so it
 * is cleared where only a new message may count.
 */
#include "Fixture.h"
#include "addressables/PlaceholderAsset.h"
#include "addressables/ResourceManager.h"
#include "engine/content/TextAsset.h"
#include "engine/serialization/Serialization.h"

using namespace addressables;
using namespace addrtest;
using engine::GameObject;
using engine::Ref;
using engine::TextAsset;

// Each key is loaded twice, first by waiting and then through a frame, while the first handle is
// still held. That overlap is what lets the last check of the loop compare the two results.
TEST_F(Content, EachKindLoadsSynchronouslyAndThroughAHandle) {
  WriteStandard();
  struct Case {
    const char* key;
    std::function<bool(engine::Object*)> check;
  };
  // Each check casts to the concrete type first, so a wrong kind fails instead of being read. For
  // Text/Utf8 the text has 5 characters but bytes() has 8, so the raw form keeps three bytes that
  // the text leaves out. Blob is compared with an explicit length of 3, because a plain literal
  // would end at its leading zero byte.
  const Case cases[] = {
      {"Sword", [](engine::Object* o) { auto* g = dynamic_cast<GameObject*>(o); return g && g->isAsset() && g->GetComponent<Marker>()->value == 3; }},
      {kGuidSword, [](engine::Object* o) { return o && o->name() == "Sword"; }},
      {"Text/Utf8", [](engine::Object* o) { auto* t = dynamic_cast<TextAsset*>(o); return t && t->text() == "hello" && t->bytes().size() == 8; }},
      {"Text/Utf16", [](engine::Object* o) { auto* t = dynamic_cast<TextAsset*>(o); return t && t->text() == "h\xC3\xA9"; }},
      {"Blob", [](engine::Object* o) { auto* t = dynamic_cast<TextAsset*>(o); return t && t->bytes() == std::string("\x00\x01\xFF", 3); }},
      {"Loot", [](engine::Object* o) { auto* l = dynamic_cast<Loot*>(o); return l && l->gold == 12 && l->drop && l->drop->name() == "Sword" && l->icon.AssetGUID() == kGuidIcon; }},
      {"Icon", [](engine::Object* o) { auto* p = dynamic_cast<PlaceholderAsset*>(o); return p && p->kind() == "Sprite" && p->bytes() == "PNG" && p->file() == "sprites/icon.png"; }},
  };
  for (const Case& c : cases) {
    auto sync = Addressables::LoadAssetAsync<engine::Object>(c.key);
    // Starting a load never finishes it on the spot here; it takes the wait below or a frame.
    EXPECT_FALSE(sync.IsDone()) << c.key;
    EXPECT_TRUE(c.check(sync.WaitForCompletion().get())) << c.key;
    EXPECT_EQ(sync.Status(), AsyncOperationStatus::Succeeded);

    auto async = Addressables::LoadAssetAsync<engine::Object>(c.key);
    int calls = 0;
    // Subscribed before the frame runs, so the count proves that completion is announced exactly
    // once.
    async.Completed() += [&](AsyncOperationHandle<engine::Object> h) {
      ++calls;
      EXPECT_EQ(h.Status(), AsyncOperationStatus::Succeeded);
    };
    engine::Player::Step();
    EXPECT_TRUE(async.IsDone()) << c.key;
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(async.PercentComplete(), 1.0f);
    EXPECT_EQ(async.Result(), sync.Result()) << c.key;  // one asset, two references
  }
  // Typed loads.
  EXPECT_TRUE(Addressables::LoadAssetAsync<TextAsset>("Blob").WaitForCompletion());
  EXPECT_EQ(Addressables::LoadAssetAsync<Loot>("Loot").WaitForCompletion()->gold, 12);
}

TEST_F(Content, FailuresReachTheHandlesExceptionAndStatus) {
  WriteStandard();
  Write("data/Broken.json", "{\"type\": \"Loot\",\n \"fields\": {\"gold\": }}");
  Write("catalog2.json", R"({"entries": [{"address": "Broken", "type": "Loot", "file": "data/Broken.json"}]})");
  // The second catalog adds to the first: Shield and Sword are still looked up after it is loaded.
  Addressables::LoadContentCatalogAsync("catalog2.json").WaitForCompletion();

  Addressables::SetFailingKey("Shield");
  struct Case {
    // A function rather than a handle, so that each operation starts in its own pass of the loop.
    // The untyped handle lets loads, instantiations and scenes share one table.
    std::function<AsyncOperationHandle<>()> start;
    const char* message;
    bool invalidKey;
  };
  // The last column separates two kinds of failure. A key that is unknown, or known only with
  // another type as with Sword asked for as TextAsset, gives InvalidKeyException; a load that was
  // found but went wrong gives another exception.
  const Case cases[] = {
      {[] { return AsyncOperationHandle<>(Addressables::LoadAssetAsync<GameObject>("Shield")); }, "made to fail", false},
      {[] { return AsyncOperationHandle<>(Addressables::InstantiateAsync("Shield")); }, "made to fail", false},
      {[] { return AsyncOperationHandle<>(Addressables::LoadAssetAsync<GameObject>("Nowhere")); }, "key 'Nowhere'", true},
      {[] { return AsyncOperationHandle<>(Addressables::LoadAssetAsync<TextAsset>("Sword")); }, "key 'Sword'", true},
      {[] { return AsyncOperationHandle<>(Addressables::LoadAssetAsync<Loot>("Broken")); }, "Broken.json: parse error at line 2, column", false},
      {[] { return AsyncOperationHandle<>(Addressables::LoadSceneAsync("Nowhere")); }, "key 'Nowhere'", true},
  };
  for (const Case& c : cases) {
    auto h = c.start();
    bool called = false;
    h.Completed() += [&](AsyncOperationHandle<> done) {
      called = true;
      EXPECT_EQ(done.Status(), AsyncOperationStatus::Failed);
    };
    // One frame is enough for every failure in the table, and the callback must have run by then.
    engine::Player::Step();
    ASSERT_TRUE(h.IsDone());
    EXPECT_TRUE(called);
    EXPECT_EQ(h.Status(), AsyncOperationStatus::Failed);
    ASSERT_TRUE(h.OperationException());
    // Rethrowing is how the stored exception's type is recovered. The specific handler stands
    // first; were the general one first, it would also take any InvalidKeyException derived from
    // std::exception.
    try {
      std::rethrow_exception(h.OperationException());
    } catch (const InvalidKeyException& e) {
      EXPECT_TRUE(c.invalidKey) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    } catch (const std::exception& e) {
      EXPECT_FALSE(c.invalidKey) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
    Addressables::Release(h);
  }
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "made to fail"));
  // The forced failure is a switch on the key, and a load after it is turned off succeeds, so the
  // earlier failure is not remembered.
  Addressables::SetFailingKey("Shield", false);
  EXPECT_TRUE(Addressables::LoadAssetAsync<GameObject>("Shield").WaitForCompletion());
}

TEST_F(Content, LabelsIntersectAndLocationsCount) {
  WriteStandard();
  auto names = [](const std::vector<Ref<GameObject>>& list) {
    std::vector<std::string> out;
    for (const auto& g : list) out.push_back(g->name());
    return out;
  };
  using Names = std::vector<std::string>;
  // Filled by the per-asset callback, which must see the same assets in the same order as the
  // final list.
  std::vector<std::string> each;
  auto both = Addressables::LoadAssetsAsync<GameObject>({"weapon", "enemy"}, [&](Ref<GameObject> g) { each.push_back(g->name()); },
                                                       MergeMode::Intersection);
  EXPECT_EQ(names(both.WaitForCompletion()), (Names{"Sword", "Crown"}));
  EXPECT_EQ(each, (Names{"Sword", "Crown"}));
  EXPECT_EQ(names(Addressables::LoadAssetsAsync<GameObject>({"boss", "weapon"}, {}, MergeMode::Intersection).WaitForCompletion()),
            (Names{"Crown"}));
  // Union follows the order of the keys: boss gives Crown and then Shield is added, although the
  // enemy label lists Shield before Crown.
  EXPECT_EQ(names(Addressables::LoadAssetsAsync<GameObject>({"boss", "Shield"}, {}, MergeMode::Union).WaitForCompletion()),
            (Names{"Crown", "Shield"}));
  // UseFirst takes the first key that matches something. Here "nothing" has no entries, so the
  // result is all three of "enemy".
  EXPECT_EQ(names(Addressables::LoadAssetsAsync<GameObject>({"nothing", "enemy"}, {}, MergeMode::UseFirst).WaitForCompletion()),
            (Names{"Sword", "Shield", "Crown"}));
  // Boss matches only Crown and the other key only Shield, so nothing is common to both. For a
  // load of assets an empty match is a failure, while the location query below succeeds with an
  // empty list.
  auto none = Addressables::LoadAssetsAsync<GameObject>({"boss", "Shield"}, {}, MergeMode::Intersection);
  none.WaitForCompletion();
  EXPECT_EQ(none.Status(), AsyncOperationStatus::Failed);

  auto locs = Addressables::LoadResourceLocationsAsync("enemy");
  const auto& list = locs.WaitForCompletion();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0]->PrimaryKey(), "Sword");
  EXPECT_EQ(list[0]->InternalId(), "prefabs/Sword.json");
  EXPECT_EQ(Addressables::LoadResourceLocationsAsync(kGuidSword).WaitForCompletion().at(0)->PrimaryKey(), "Sword");
  // The type argument filters the locations: Sword exists, but not as a TextAsset.
  EXPECT_TRUE(Addressables::LoadResourceLocationsAsync<TextAsset>("Sword").WaitForCompletion().empty());
  auto missing = Addressables::LoadResourceLocationsAsync("nothing");
  EXPECT_TRUE(missing.WaitForCompletion().empty());
  EXPECT_EQ(missing.Status(), AsyncOperationStatus::Succeeded);
  // A location loads directly.
  EXPECT_EQ(Addressables::LoadAssetAsync<GameObject>(list[2]).WaitForCompletion()->name(), "Crown");
}

TEST_F(Content, ALatencyOfNFramesCompletesExactlyNFramesLater) {
  WriteStandard();
  for (int n : {0, 1, 3}) {
    Addressables::SetLatencyFrames("Shield", n);
    auto h = Addressables::LoadAssetAsync<GameObject>("Shield");
    // Read before any frame runs, so the difference to doneAt is the number of frames the load
    // took. With latencies 0, 1 and 3 the differences are 1, 1 and 3.
    const int start = engine::Time::frameCount();
    int doneAt = -1;
    h.OnCompleted([&] { doneAt = engine::Time::frameCount(); });
    // The limit of 10 frames keeps a load that never completes from hanging the test; doneAt then
    // stays at -1 and the comparison fails.
    engine::Player::RunUntil([&] { return h.IsDone(); }, 10);
    EXPECT_EQ(doneAt - start, std::max(n, 1)) << n;  // started between frames: the next frame at the soonest
    // Gives the load back, so the next latency is measured on a fresh one.
    Addressables::Release(h);
  }
  // From inside a frame, latency 0 completes in the same frame.
  struct Starter : engine::MonoBehaviour {
    AsyncOperationHandle<GameObject> h;
    int frame = 0;
    // Begins the load in the middle of a frame, unlike the loads above, which start between
    // frames.
    void Start() override {
      h = Addressables::LoadAssetAsync<GameObject>("Crown");
      frame = engine::Time::frameCount();
    }
  };
  Addressables::SetLatencyFrames("Crown", 0);
  auto go = GameObject::Create("S");
  auto s = go->AddComponent<Starter>();
  engine::Player::Step();  // Start runs after the loads of this frame completed
  EXPECT_FALSE(s->h.IsDone());
  engine::Player::Step();
  EXPECT_TRUE(s->h.IsDone());
  // The catalog's own latency, with progress on the way.
  auto hud = Addressables::LoadSceneAsync("Hud", engine::LoadSceneMode::Additive);
  // Hud needs two frames. After the first one the progress must lie strictly between 0 and 1, so
  // neither end value will do.
  engine::Player::Step();
  EXPECT_FALSE(hud.IsDone());
  EXPECT_GT(hud.PercentComplete(), 0.0f);
  EXPECT_LT(hud.PercentComplete(), 1.0f);
  engine::Player::Step();
  EXPECT_TRUE(hud.IsDone());
}

TEST_F(Content, ReleaseCountingUnloadsAtTheLastRelease) {
  WriteStandard();
  auto a = Addressables::LoadAssetAsync<GameObject>("Sword");
  auto b = Addressables::LoadAssetAsync<GameObject>(kGuidSword);
  Ref<GameObject> sword = a.WaitForCompletion();
  b.WaitForCompletion();
  // Address and guid lead to the same entry, so two separate loads count as two references on it.
  EXPECT_EQ(Addressables::LoadedReferenceCount("Sword"), 2);
  // Acquire adds a holder to b's operation, not a new load. The handle's count becomes 2 while the
  // entry's count stays at one per operation, so releasing a and b still leaves 1.
  auto c = b.Acquire();
  EXPECT_EQ(b.ReferenceCount(), 2);
  Addressables::Release(a);
  EXPECT_FALSE(a.IsValid());
  EXPECT_TRUE(sword);
  Addressables::Release(b);
  EXPECT_TRUE(c.IsValid());
  EXPECT_EQ(Addressables::LoadedReferenceCount("Sword"), 1);
  Addressables::Release(sword.get());  // by result: the last operation that holds it
  EXPECT_FALSE(c.IsValid());
  EXPECT_EQ(Addressables::LoadedReferenceCount("Sword"), 0);
  // A Ref does not keep the asset loaded: once the last operation is released, it turns empty even
  // though this variable still exists.
  EXPECT_FALSE(sword);
  engine::Debug::ClearCaptured();
  // Releasing a handle twice is reported as an error. The log was cleared just before, so the
  // message can only come from this call.
  Addressables::Release(a);
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "no longer valid"));
  engine::Player::Step();
  // A new load reads the file again.
  EXPECT_TRUE(Addressables::LoadAssetAsync<GameObject>("Sword").WaitForCompletion());
}

TEST_F(Content, InstantiateByAddressAndReleaseTheInstance) {
  WriteStandard();
  auto holder = GameObject::Create("Holder");
  holder->transform()->set_position(engine::Vector3(10, 0, 0));
  auto h = Addressables::InstantiateAsync("Sword", holder->transformPtr());
  engine::Player::Step();
  Ref<GameObject> sword = h.Result();
  ASSERT_TRUE(sword);
  EXPECT_EQ(sword->transform()->parent(), holder->transform());
  EXPECT_EQ(sword->GetComponent<Marker>()->value, 3);
  // An instance holds a reference on its prefab, so each further instantiation raises the count by
  // one.
  EXPECT_EQ(Addressables::LoadedReferenceCount("Sword"), 1);
  auto at = Addressables::InstantiateAsync("Sword", engine::Vector3(1, 2, 3), engine::Quaternion::identity());
  EXPECT_EQ(at.WaitForCompletion()->transform()->position(), engine::Vector3(1, 2, 3));
  EXPECT_EQ(Addressables::LoadedReferenceCount("Sword"), 2);

  // Releasing by instance finds the operation that made it, and h becomes invalid with it. The
  // object itself is checked only after the next frame.
  EXPECT_TRUE(Addressables::ReleaseInstance(sword));
  EXPECT_FALSE(h.IsValid());
  engine::Player::Step();
  EXPECT_FALSE(sword);
  // The holder was made by GameObject::Create, so there is no operation to find and the call
  // returns false.
  EXPECT_FALSE(Addressables::ReleaseInstance(holder));
  // With these arguments the instance is not linked to its operation, so ReleaseInstance cannot
  // find it and only the handle can give it back.
  auto untracked = Addressables::InstantiateAsync("Shield", nullptr, false, false);
  EXPECT_FALSE(Addressables::ReleaseInstance(untracked.WaitForCompletion()));
  Addressables::Release(untracked);
  // Releasing the handle of an instantiation also drops its prefab reference, which brings the
  // count for Sword from 1 to 0.
  Addressables::Release(at);
  engine::Player::Step();
  EXPECT_EQ(Addressables::LoadedReferenceCount("Sword"), 0);
  EXPECT_FALSE(at.Result());
}

TEST_F(Content, AssetReferencesLoadOnceAndRelease) {
  WriteStandard();
  auto loot = Addressables::LoadAssetAsync<Loot>("Loot").WaitForCompletion();
  // Bound by reference, because the handle of the load is kept inside the AssetReference and the
  // checks must see that one object change.
  AssetReference& icon = loot->icon;
  EXPECT_TRUE(icon.RuntimeKeyIsValid());
  EXPECT_FALSE(AssetReference("not-a-guid").RuntimeKeyIsValid());
  EXPECT_FALSE(icon.IsValid());
  auto h = icon.LoadAssetAsync<PlaceholderAsset>();
  EXPECT_TRUE(h.WaitForCompletion());
  EXPECT_TRUE(icon.IsValid());
  EXPECT_EQ(icon.Asset().As<PlaceholderAsset>(), h.Result());
  EXPECT_EQ(icon.OperationHandle(), h);
  engine::Debug::ClearCaptured();
  // A reference holds one load at a time. A second request while the first is held returns an
  // invalid handle and logs an error, rather than adding a count.
  EXPECT_FALSE(icon.LoadAssetAsync<PlaceholderAsset>().IsValid());
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "already been loaded"));
  icon.ReleaseAsset();
  EXPECT_FALSE(icon.IsValid());
  EXPECT_FALSE(icon.Asset());
  // The reference of a prefab field dumps back as its address.
  engine::WriteContext wc;
  // The field holds a loaded object, yet it is written as the address it came from, not as the
  // prefab's contents.
  EXPECT_EQ(engine::Serialization::WriteFields(*loot, wc)["drop"],
            engine::Json::parse(R"({"asset": "Sword"})"));
  AssetReferenceT<GameObject> typed(kGuidSword);
  EXPECT_EQ(typed.LoadAssetAsync().WaitForCompletion()->name(), "Sword");
}

TEST_F(Content, ChainsAndCompletedOperations) {
  WriteStandard();
  // An instantiation handed back as one of its components, as a loader of the game does.
  auto inst = Addressables::InstantiateAsync("Sword");
  // The function runs on the finished instantiation and returns a second operation, whose result
  // becomes the chain's. Here that turns a GameObject handle into a Marker handle.
  auto chain = ResourceManager::CreateChainOperation<Marker, GameObject>(
      inst, [](const AsyncOperationHandle<GameObject>& h) {
        return Addressables::ResourceManager().CreateCompletedOperation<Marker>(h.Result()->GetComponent<Marker>(), {});
      });
  EXPECT_FALSE(chain.IsDone());
  engine::Player::Step();
  ASSERT_TRUE(chain.IsDone());
  EXPECT_EQ(chain.Status(), AsyncOperationStatus::Succeeded);
  Ref<Marker> marker = chain.Result();
  ASSERT_TRUE(marker);
  Ref<GameObject> instance = marker->gameObject();
  // Returns true because the instance was found, but this gives up only one of two holds. The
  // object survives the next frame and goes after the chain is released too.
  EXPECT_TRUE(Addressables::ReleaseInstance(instance));  // the chain still holds the instantiation
  engine::Player::Step();
  EXPECT_TRUE(instance);
  Addressables::Release(chain);
  engine::Player::Step();
  EXPECT_FALSE(instance);

  // An error text makes an operation that is already done and has failed, without a frame being
  // run.
  auto failed = ResourceManager::CreateCompletedOperation<GameObject>({}, "no such thing");
  EXPECT_TRUE(failed.IsDone());
  EXPECT_EQ(failed.Status(), AsyncOperationStatus::Failed);
  // Failure passes through the chain: it ends as Failed with a null result.
  auto chainOfFailed = ResourceManager::CreateChainOperation<GameObject, GameObject>(
      failed, [](const AsyncOperationHandle<GameObject>& h) { return h.Acquire(); });
  EXPECT_EQ(chainOfFailed.WaitForCompletion(), nullptr);
  EXPECT_EQ(chainOfFailed.Status(), AsyncOperationStatus::Failed);
}

namespace {
struct Waiter : engine::MonoBehaviour {
  // A member rather than a local of the coroutine, so that the test can still use the handle after
  // Run has ended.
  AsyncOperationHandle<GameObject> h;
  bool resumed = false;
  // Suspends on the handle and records on resuming whether it was done, so resumed stays false
  // both when the coroutine never continues and when it continues too early.
  engine::Coroutine Run() {
    h = Addressables::LoadAssetAsync<GameObject>("Shield");
    co_yield h.ToYieldInstruction();
    resumed = h.IsDone();
  }
};
}  // namespace

TEST_F(Content, HandlesAreAwaitableFromCoroutinesAndTasks) {
  WriteStandard();
  // Two frames of latency make the wait visible: nothing has resumed after the first step, and the
  // coroutine has resumed after two more.
  Addressables::SetLatencyFrames("Shield", 2);
  auto go = GameObject::Create("W");
  auto w = go->AddComponent<Waiter>();
  w->StartCoroutine(w->Run());
  engine::Player::Step();
  EXPECT_FALSE(w->resumed);
  engine::Player::Step(2);
  EXPECT_TRUE(w->resumed);
  // OnCompleted runs once; at once when the handle is already done.
  int n = 0;
  w->h.OnCompleted([&] { ++n; });
  EXPECT_EQ(n, 1);
  engine::Player::Step();
  EXPECT_EQ(n, 1);
}

// Between tests the catalog is read again from the next data folder; what an earlier test still
// holds stays alive, and its old handle frees nothing of the new catalog's loads.
TEST_F(Content, AResetForTestsReadsTheCatalogAgainAndLeavesOldLoadsAlone) {
  WriteStandard();
  // The address Sword is kept but now points to the crown's file, which has no components. A
  // missing Marker therefore tells the new asset from the old one, whose Marker was loaded from
  // the first catalog.
  Write("next/catalog.json", R"({"entries": [
    {"address": "Sword", "type": "GameObject", "file": "Crown.json"},
    {"address": "Shield", "type": "GameObject", "file": "Shield.json"}]})");
  Write("next/Crown.json", R"({"root": {"name": "Crown"}})");
  Write("next/Shield.json", R"({"root": {"name": "Shield"}})");
  auto old = Addressables::LoadAssetAsync<GameObject>("Sword");
  Ref<GameObject> oldSword = old.WaitForCompletion();
  // The order matters: the old catalog is dropped, then the data path moves, and only then does
  // InitializeAsync read the catalog of the new folder.
  Addressables::ResetForTests();
  engine::Application::SetDataPath(root_ / "next");  // the next test's folder
  // Zero although the old handle is still held, since the counts start anew with the reset.
  EXPECT_EQ(Addressables::LoadedReferenceCount("Sword"), 0);
  Addressables::InitializeAsync().WaitForCompletion();
  Ref<GameObject> fresh = Addressables::LoadAssetAsync<GameObject>("Sword").WaitForCompletion();
  ASSERT_TRUE(fresh);
  EXPECT_FALSE(fresh->GetComponent<Marker>()) << "the crown of the new catalog, not the old sword";
  EXPECT_EQ(Addressables::LoadedReferenceCount("Sword"), 1);
  // Were the old handle matched to the new catalog by index alone, this release would take the
  // count of the fresh load from 1 to 0 and unload it.
  Addressables::Release(old);  // its entry index is the new Sword's
  EXPECT_TRUE(oldSword) << "kept for whoever holds it";
  EXPECT_TRUE(fresh);
  EXPECT_EQ(Addressables::LoadedReferenceCount("Sword"), 1);
}
