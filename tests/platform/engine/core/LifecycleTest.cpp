/*
 * Drives small scenes through the engine's frame loop and checks which lifecycle calls a behaviour
 * gets, and in what order. Recorder components write their calls to one shared journal, and Take
 * empties it, so a check sees the calls made since the previous Take. Player::Step advances a
 * frame, while adding, enabling and activating act at once, between frames. The last two tests
 * leave the frame loop and look objects up by type, path, tag and layer.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "support/Recorder.h"

using namespace engine;
using testsupport::Journal;
using testsupport::Recorder;
using Lines = std::vector<std::string>;

namespace {
// Swapping with an empty vector reads and clears the shared journal in one step. Calls made during
// setup are dropped by a Take() whose result is ignored.
Lines Take() {
  Lines out;
  out.swap(Journal());
  return out;
}
}  // namespace

TEST(Lifecycle, WakeAndEnableRunInsideAddComponent) {
  auto go = GameObject::Create("A");
  go->AddComponent<Recorder>();
  EXPECT_EQ(Take(), (Lines{"R.Awake", "R.OnEnable"}));
}

TEST(Lifecycle, FrameOrder) {
  Time::state().fixedDeltaTime = 1.0 / 60.0;
  auto go = GameObject::Create("A");
  go->AddComponent<Recorder>();
  Take();
  // The first frame makes no FixedUpdate call, and the second makes one, before Update. Start
  // comes once, ahead of the first Update.
  Player::Step();
  EXPECT_EQ(Take(), (Lines{"R.Start", "R.Update", "R.LateUpdate"}));
  Player::Step();
  EXPECT_EQ(Take(), (Lines{"R.FixedUpdate", "R.Update", "R.LateUpdate"}));
}

TEST(Lifecycle, InactiveObjectWakesWhenActivated) {
  auto go = GameObject::Create("A");
  go->SetActive(false);
  auto r = go->AddComponent<Recorder>();
  // Awake is held back while the object is inactive, and a frame does not bring it on. The
  // activation itself runs it, without waiting for a Step.
  EXPECT_TRUE(Take().empty());
  Player::Step();
  EXPECT_TRUE(Take().empty());
  go->SetActive(true);
  EXPECT_EQ(Take(), (Lines{"R.Awake", "R.OnEnable"}));
  go->SetActive(false);
  EXPECT_EQ(Take(), (Lines{"R.OnDisable"}));
  EXPECT_FALSE(r->isActiveAndEnabled());
}

TEST(Lifecycle, ParentDeactivationReachesChildren) {
  auto parent = GameObject::Create("P");
  auto child = GameObject::Create("C");
  child->transform()->SetParent(parent->transform());
  child->AddComponent<Recorder>()->id = "C";
  Take();
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  // activeSelf is the child's own flag and stays true; activeInHierarchy also depends on the
  // parents. Reactivating gives OnEnable alone, since Awake has already run.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_EQ(Take(), (Lines{"C.OnDisable"}));
  parent->SetActive(true);
  EXPECT_EQ(Take(), (Lines{"C.OnEnable"}));
}

namespace {
// Notes, in its enable and disable calls, whether the child object is active in the hierarchy.
struct ChildWatcher : MonoBehaviour {
  Ref<GameObject> child;
  std::vector<bool> seen;
  // An unset child is noted as false, so an enable call that came before the child was assigned
  // would show up as an extra entry.
  void OnEnable() override { seen.push_back(child && child->activeInHierarchy()); }
  void OnDisable() override { seen.push_back(child && child->activeInHierarchy()); }
};
}  // namespace

// The hierarchy's new state comes first: a parent's calls see its children as they are becoming,
// and the calls then run parent first.
TEST(Lifecycle, ActivationSetsTheWholeHierarchyBeforeItsCalls) {
  auto parent = GameObject::Create("P");
  auto child = GameObject::Create("C");
  child->transform()->SetParent(parent->transform());
  // The parent must be inactive before the components are added. Otherwise OnEnable would run
  // inside AddComponent, while watcher->child is still unset, and put a false in front of the
  // expected values.
  parent->SetActive(false);
  auto watcher = parent->AddComponent<ChildWatcher>();
  watcher->child = child;
  child->AddComponent<Recorder>()->id = "C";
  parent->AddComponent<Recorder>()->id = "P";
  Take();
  parent->SetActive(true);
  EXPECT_EQ(watcher->seen, (std::vector<bool>{true}));
  EXPECT_EQ(Take(), (Lines{"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable"}));
  parent->SetActive(false);
  EXPECT_EQ(watcher->seen, (std::vector<bool>{true, false}));
  EXPECT_EQ(Take(), (Lines{"P.OnDisable", "C.OnDisable"}));
}

TEST(Lifecycle, DisabledBehaviourSkipsUpdateAndStartsWhenEnabled) {
  auto go = GameObject::Create("A");
  auto r = go->AddComponent<Recorder>();
  // Disabled before its first frame, the behaviour has had Awake but not Start. Start stays owed
  // until the first frame in which it is enabled, while OnEnable comes from set_enabled itself.
  r->set_enabled(false);
  Take();
  Player::Step();
  EXPECT_TRUE(Take().empty());
  r->set_enabled(true);
  Player::Step();
  EXPECT_EQ(Take(), (Lines{"R.OnEnable", "R.Start", "R.Update", "R.LateUpdate"}));
}

TEST(Lifecycle, DestroyIsDeferredToTheEndOfTheFrame) {
  // A fixed step of ten seconds keeps FixedUpdate out of the journal for these few frames.
  Time::set_fixedDeltaTime(10.0f);
  auto go = GameObject::Create("A");
  Ref<Recorder> r = go->AddComponent<Recorder>();
  Player::Step();
  Take();
  Object::Destroy(go.get());
  // Destroy only books the removal: both references still hold, and the object gets one more
  // Update and LateUpdate before OnDisable and OnDestroy.
  EXPECT_TRUE(go);
  EXPECT_TRUE(r);
  Player::Step();
  EXPECT_EQ(Take(), (Lines{"R.Update", "R.LateUpdate", "R.OnDisable", "R.OnDestroy"}));
  EXPECT_FALSE(go);
  EXPECT_FALSE(r);
  EXPECT_TRUE(r == nullptr);
  // A reference to a destroyed object tests false and equals nullptr, and going through it throws
  // instead of touching dead memory.
  EXPECT_THROW((void)r->id, NullReferenceException);
  EXPECT_THROW((void)go->name(), NullReferenceException);
  Player::Step();
  EXPECT_TRUE(Take().empty());
}

TEST(Lifecycle, DestroyWithDelayWaitsScaledTime) {
  Player::SetFrameRate(10);
  auto go = GameObject::Create("A");
  Object::Destroy(go.get(), 0.25f);
  // At 10 frames a second, two steps reach 0.2 s, short of 0.25 s; the third reaches 0.3 s and the
  // object goes.
  Player::Step(2);
  EXPECT_TRUE(go);
  Player::Step();
  EXPECT_FALSE(go);
}

TEST(Lifecycle, DestroyImmediateDuringUpdateIsSafe) {
  struct Killer : MonoBehaviour {
    Ref<GameObject> victim;
    void Update() override { Object::DestroyImmediate(victim.get()); }
  };
  auto a = GameObject::Create("A");
  auto b = GameObject::Create("B");
  auto k = a->AddComponent<Killer>();
  k->victim = b;
  b->AddComponent<Recorder>();
  Player::Step();
  EXPECT_FALSE(b);
  const Lines got = Take();
  // Only the last line is checked, so the test does not settle whether the victim got its own
  // Update before it was destroyed.
  EXPECT_EQ(got.back(), "R.OnDestroy");
}

TEST(Lifecycle, DestroyingAComponentLeavesTheObject) {
  auto go = GameObject::Create("A");
  auto r = go->AddComponent<Recorder>();
  Object::Destroy(r.get());
  Player::Step();
  EXPECT_FALSE(r);
  EXPECT_TRUE(go);
  EXPECT_FALSE(go->GetComponent<Recorder>());
  // A transform cannot be removed from its object: the request logs an error and the object lives
  // on.
  Object::Destroy(go->transform().get());
  Player::Step();
  EXPECT_TRUE(go);
  EXPECT_TRUE(Debug::Contains(LogType::Error, "transform"));
}

TEST(Lifecycle, ComponentAddedInUpdateStartsNextFrame) {
  struct Adder : MonoBehaviour {
    bool done = false;
    void Update() override {
      // Without this flag another Recorder would be added in each frame.
      if (done) return;
      done = true;
      gameObject()->AddComponent<Recorder>();
    }
  };
  auto go = GameObject::Create("A");
  go->AddComponent<Adder>();
  Player::Step();
  EXPECT_EQ(Take(), (Lines{"R.Awake", "R.OnEnable"}));
  Player::Step();
  const Lines second = Take();
  ASSERT_FALSE(second.empty());
  EXPECT_EQ(second.front(), "R.Start");
}

TEST(Lifecycle, ThrowingUpdateDoesNotStopTheOthers) {
  struct Thrower : MonoBehaviour {
    void Update() override { throw std::runtime_error("boom"); }
  };
  auto a = GameObject::Create("A");
  a->AddComponent<Thrower>();
  // The Recorder is added after the Thrower on the same object, so its three updates show that an
  // exception ends only the call that threw it.
  a->AddComponent<Recorder>();
  Take();
  Player::Step(3);
  int updates = 0;
  for (auto& l : Take()) updates += l == "R.Update";
  EXPECT_EQ(updates, 3);
  EXPECT_EQ(Debug::CountOf(LogType::Exception), 3u);
  EXPECT_TRUE(Debug::Contains(LogType::Exception, "boom"));
  EXPECT_EQ(Player::exceptionsCaught(), 3);
}

TEST(Lifecycle, ThrowingAwakeIsLoggedAndTheObjectLives) {
  struct BadAwake : MonoBehaviour {
    void Awake() override { throw std::logic_error("bad wake"); }
  };
  auto go = GameObject::Create("A");
  auto c = go->AddComponent<BadAwake>();
  EXPECT_TRUE(c);
  EXPECT_TRUE(Debug::Contains(LogType::Exception, "bad wake"));
}

TEST(Lookup, ComponentsByTypeInterfaceAndHierarchy) {
  struct IThing {
    virtual ~IThing() = default;
    virtual int Value() const = 0;
  };
  struct Thing : MonoBehaviour, IThing {
    int Value() const override { return 7; }
  };
  auto root = GameObject::Create("Root");
  auto child = GameObject::Create("Child");
  child->transform()->SetParent(root->transform());
  child->AddComponent<Thing>();
  EXPECT_FALSE(root->GetComponent<Thing>());
  // IThing is not a component type, so the search must match on what the component implements, not
  // only on its class.
  EXPECT_EQ(root->GetComponentInChildren<IThing>()->Value(), 7);
  EXPECT_TRUE(child->GetComponentInParent<Transform>());
  child->SetActive(false);
  EXPECT_FALSE(root->GetComponentInChildren<Thing>());
  EXPECT_TRUE(root->GetComponentInChildren<Thing>(true));
  EXPECT_EQ(root->GetComponentsInChildren<Transform>(true).size(), 2u);
  EXPECT_EQ(root->transform()->Find("Child")->gameObject(), child);
  // Transform::Find reaches the inactive child by path, but GameObject::Find skips inactive
  // objects.
  EXPECT_FALSE(GameObject::Find("Child"));
  child->SetActive(true);
  EXPECT_EQ(GameObject::Find("Root/Child"), child);
  EXPECT_EQ(Object::FindObjectsOfType<Thing>().size(), 1u);
}

TEST(Lookup, TagsAndLayers) {
  auto go = GameObject::Create("A");
  go->set_tag("Player");
  EXPECT_TRUE(go->CompareTag("Player"));
  EXPECT_EQ(GameObject::FindWithTag("Player"), go);
  // Layers are bits of an int mask, so 40 is out of range and the layer stays 0.
  go->set_layer(40);
  EXPECT_EQ(go->layer(), 0);
  EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
  EXPECT_EQ(LayerMask::GetMask({"Default", "UI"}), (1 << 0) | (1 << 5));
}
