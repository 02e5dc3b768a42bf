/*
 * Checks what Instantiate copies, how references are remapped and when the clones wake. A test
 * component registers a copy function that passes its references through the remap: those inside
 * the cloned hierarchy then point to the clone's own objects, and those outside stay as they were.
 * Its counters show when Awake ran.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"

using namespace engine;

namespace {
// A component whose reference field must point into the clone after Instantiate.
struct Linker : MonoBehaviour {
  Ref<Transform> target;
  Ref<GameObject> outside;
  int value = 0;
  int awakeCount = 0;
  // Shows whether the references were already in place when Awake ran.
  bool sawTargetInAwake = false;
  void Awake() override {
    ++awakeCount;
    sawTargetInAwake = static_cast<bool>(target);
  }
};

// Registers the type during static initialization, before the tests run, since cloning a Linker
// needs its copy function.
const bool registered = [] {
  TypeInfo& info = RegisterType<Linker>("Linker");
  // Leaves out awakeCount and sawTargetInAwake, so on a clone they tell only of its own Awake.
  info.copyFields = [](const Object& s, Object& d, const CloneRemap& remap) {
    auto& src = static_cast<const Linker&>(s);
    auto& dst = static_cast<Linker&>(d);
    dst.value = src.value;
    dst.target = Ref<Transform>(static_cast<Transform*>(remap(src.target.get())));
    dst.outside = Ref<GameObject>(static_cast<GameObject*>(remap(src.outside.get())));
  };
  return true;
}();
}  // namespace

TEST(Instantiate, ClonesTheHierarchyAndRemapsReferencesInsideIt) {
  ASSERT_TRUE(registered);
  auto other = GameObject::Create("Other");
  auto root = GameObject::Create("Enemy");
  auto hand = GameObject::Create("Hand");
  hand->transform()->SetParent(root->transform());
  hand->transform()->set_localPosition(Vector3(1, 2, 3));
  auto link = root->AddComponent<Linker>();
  link->target = hand->transform();
  link->outside = other;
  link->value = 42;

  auto clone = Object::Instantiate(link, Vector3(10, 0, 0), Quaternion::identity());
  ASSERT_TRUE(clone);
  EXPECT_NE(clone, link);
  EXPECT_EQ(clone->gameObject()->name(), "Enemy(Clone)");
  EXPECT_EQ(clone->value, 42);
  EXPECT_EQ(clone->awakeCount, 1);
  // Awake must come after the fields are copied and remapped; the other way round it would find
  // target empty.
  EXPECT_TRUE(clone->sawTargetInAwake);
  ASSERT_TRUE(clone->target);
  EXPECT_NE(clone->target, hand->transform());
  EXPECT_EQ(clone->target->parent(), clone->transform());
  EXPECT_EQ(clone->target->gameObject()->name(), "Hand");
  EXPECT_EQ(clone->outside, other);
  // The clone's root is placed at x = 10 and the hand keeps its local x of 1, which gives 11.
  EXPECT_FLOAT_EQ(clone->target->position().x, 11.0f);
  EXPECT_EQ(link->target, hand->transform());
}

TEST(Instantiate, APrefabAssetNeverWakesButItsClonesDo) {
  auto prefab = GameObject::CreateAsset("Bullet");
  auto child = GameObject::CreateAsset("Trail", prefab.get());
  prefab->AddComponent<Linker>()->target = child->transformPtr();
  Player::Step();
  EXPECT_EQ(prefab->GetComponent<Linker>()->awakeCount, 0);
  // An asset does not belong to the scene, so it is not counted among the roots.
  EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0);

  auto parent = GameObject::Create("Holder");
  auto clone = Object::Instantiate(Ref<GameObject>(prefab.get()), parent->transformPtr());
  EXPECT_EQ(clone->transform()->parent(), parent->transform());
  auto l = clone->GetComponent<Linker>();
  EXPECT_EQ(l->awakeCount, 1);
  EXPECT_EQ(l->target->gameObject()->name(), "Trail");
  // The cloned child hangs below the cloned root, which hangs below Holder, so its topmost
  // transform is Holder's.
  EXPECT_EQ(l->target->root(), parent->transform());
}

TEST(Instantiate, AnInactiveOriginalGivesAnInactiveClone) {
  auto go = GameObject::Create("A");
  go->AddComponent<Linker>();
  go->SetActive(false);
  auto clone = Object::Instantiate(go);
  EXPECT_FALSE(clone->activeSelf());
  // Awake is held back while the clone is inactive and runs once when it is first activated.
  EXPECT_EQ(clone->GetComponent<Linker>()->awakeCount, 0);
  clone->SetActive(true);
  EXPECT_EQ(clone->GetComponent<Linker>()->awakeCount, 1);
}
