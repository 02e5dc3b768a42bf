/*
 * Checks the engine's object look-ups against a plain walk over the world's objects, which serves
 * as the reference. One test pins the order on a small hand-made scene. The other applies 1500
 * random changes and, after each, compares type, name and tag queries with the walk. Results are
 * compared as raw Object pointers in order, so a right set in the wrong order also fails.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/detail/World.h"

using namespace engine;

namespace {

// The types cover the different cases a query meets: Base must gather two sibling classes, Plain
// is a component without an enabled flag, Note is neither a game object nor a component, and
// WideTransform must also answer to Transform.
struct Base : MonoBehaviour {};
struct Left : Base {};
struct Right : Base {};
struct Plain : Component {};
struct Note : Object {};
struct WideTransform : Transform {};

// The look-up as a walk over every object the engine keeps: the order and filters the index must give.
template <class T>
std::vector<Object*> Walk(bool includeInactive) {
  std::vector<Object*> out;
  for (const auto& [id, o] : detail::world().objects) {
    if (!o->alive()) continue;
    auto* go = dynamic_cast<GameObject*>(o.get());
    if (!go) {
      // Objects that are not game objects have no active state, so includeInactive does not matter
      // to them.
      if (dynamic_cast<T*>(o.get())) out.push_back(o.get());
      continue;
    }
    // An inactive object drops out together with its components, even those that are enabled.
    if (!includeInactive && !go->activeInHierarchy()) continue;
    for (const auto& c : go->components()) {
      if (!c->alive()) continue;
      // Only a Behaviour can be disabled; a plain component or a transform passes this test
      // whatever includeInactive says.
      if (auto* b = dynamic_cast<const Behaviour*>(c.get()); b && !includeInactive && !b->enabled()) continue;
      if (dynamic_cast<T*>(c.get())) out.push_back(c.get());
    }
    // The game object itself comes after its components, which shows when T is Object.
    if (dynamic_cast<T*>(go)) out.push_back(go);
  }
  return out;
}

template <class T>
std::vector<Object*> Found(bool includeInactive) {
  // Results of different T are brought to one pointer type so that they can be compared with the
  // walk.
  std::vector<Object*> out;
  for (const auto& r : Object::FindObjectsOfType<T>(includeInactive)) out.push_back(r.get());
  return out;
}

// What the look-up found of these objects, in its order.
template <class T>
std::vector<Object*> FoundOf(const std::vector<Object*>& these) {
  // Leaves out whatever else the world holds, so the expected list need only name the test's own
  // objects.
  std::vector<Object*> out;
  for (Object* o : Found<T>(false))
    if (std::find(these.begin(), these.end(), o) != these.end()) out.push_back(o);
  return out;
}

template <class T>
void ExpectSameAsWalk(const std::string& step) {
  // Both filters are checked, and the single-object query must give the front of the list, or null
  // when it is empty. An ASSERT here returns from this helper only, so the caller has to look for
  // a failure itself.
  for (const bool inactive : {false, true}) {
    const std::vector<Object*> walk = Walk<T>(inactive);
    ASSERT_EQ(Found<T>(inactive), walk) << step << ", includeInactive " << inactive;
    const Ref<T> first = Object::FindObjectOfType<T>(inactive);
    ASSERT_EQ(first ? static_cast<Object*>(first.get()) : nullptr, walk.empty() ? nullptr : walk.front())
        << step << ", includeInactive " << inactive;
  }
}

// When several active objects share a name, the first in the world's order wins.
GameObject* WalkFind(const std::string& name) {
  for (const auto& [id, o] : detail::world().objects)
    if (auto* go = dynamic_cast<GameObject*>(o.get()); go && go->alive() && go->activeInHierarchy() && go->name() == name)
      return go;
  return nullptr;
}

std::vector<GameObject*> WalkTagged(const std::string& tag) {
  std::vector<GameObject*> out;
  for (const auto& [id, o] : detail::world().objects)
    if (auto* go = dynamic_cast<GameObject*>(o.get()); go && go->alive() && go->activeInHierarchy() && go->tag() == tag)
      out.push_back(go);
  return out;
}

}  // namespace

TEST(ObjectLookup, TypesInterleaveInObjectOrderWithLateComponentsInTheirObjectsPlace) {
  auto a = GameObject::Create("A");
  const auto aLeft = a->AddComponent<Left>();
  const auto note = Object::New<Note>();
  auto b = GameObject::Create("B");
  const auto bRight = b->AddComponent<Right>();
  const auto aRight = a->AddComponent<Right>();  // added later, still with A, before B's
  EXPECT_EQ(Found<Base>(false), (std::vector<Object*>{aLeft.get(), aRight.get(), bRight.get()}));
  // A game object comes after its components; a kept object stands at its own id.
  const std::vector<Object*> order = {a->transformPtr(), aLeft.get(), aRight.get(), a.get(), note.get(),
                                      b->transformPtr(), bRight.get(), b.get()};
  EXPECT_EQ(FoundOf<Object>(order), order);
  // A specialised transform takes the plain one's place.
  b->Attach(std::make_shared<WideTransform>());
  // Attach must have swapped the transform, or the order checks below would pass without testing
  // the replacement.
  ASSERT_NE(dynamic_cast<WideTransform*>(b->transformPtr()), nullptr);
  const std::vector<Object*> components = {a->transformPtr(), aLeft.get(), aRight.get(), b->transformPtr(),
                                           bRight.get()};
  EXPECT_EQ(FoundOf<Component>(components), components);
  EXPECT_EQ(FoundOf<Transform>(components), (std::vector<Object*>{a->transformPtr(), b->transformPtr()}));
}

TEST(ObjectLookup, FollowsMakingEnablingActivatingRenamingRetaggingAndDestroyingAsAWalkWould) {
  // The fixed seed makes a run repeatable with the same standard library, so the step number in a
  // failure message can be reached again.
  std::mt19937 random(173);
  std::vector<Ref<GameObject>> objects;
  std::vector<Ref<Note>> notes;
  const std::vector<std::string> names = {"a", "b", "c"};
  const std::vector<std::string> tags = {"Untagged", "Enemy", "Player"};
  // Returns a reference into the list, which must not be empty: size() - 1 would wrap round to a
  // huge upper bound.
  const auto pick = [&](auto& list) -> decltype(list.front()) {
    return list[std::uniform_int_distribution<size_t>(0, list.size() - 1)(random)];
  };
  for (int step = 0; step < 1500; ++step) {
    // Drops references whose objects are gone, including children destroyed along with a parent,
    // so that pick gives objects that still exist.
    std::erase_if(objects, [](const Ref<GameObject>& go) { return !go; });
    std::erase_if(notes, [](const Ref<Note>& n) { return !n; });
    // With no objects left the only possible step is to create one, as the other cases may pick
    // from the list.
    const int op = objects.empty() ? 0 : std::uniform_int_distribution<int>(0, 11)(random);
    std::string what;
    switch (op) {
      case 0: {
        auto go = GameObject::Create(pick(names));
        // The parent is picked before the new object joins the list, so it cannot be its own
        // parent.
        if (!objects.empty() && random() % 2) go->transform()->SetParent(pick(objects)->transformPtr(), false);
        objects.push_back(go);
        what = "create";
        break;
      }
      case 1: {
        auto& go = pick(objects);
        switch (random() % 3) {
          case 0: go->AddComponent<Left>(); break;
          case 1: go->AddComponent<Right>(); break;
          default: go->AddComponent<Plain>(); break;
        }
        what = "add";
        break;
      }
      case 2: {
        const auto all = pick(objects)->GetComponents<Base>();
        if (!all.empty()) all[random() % all.size()]->set_enabled(random() % 2 == 0);
        what = "enable";
        break;
      }
      case 3: pick(objects)->SetActive(random() % 3 != 0); what = "activate"; break;
      case 4: {
        const auto all = pick(objects)->GetComponents<Component>();
        // Entry 0 is the transform, which cannot be destroyed, so the index starts at 1: with
        // three components it is 1 or 2.
        if (all.size() > 1) Object::DestroyImmediate(all[1 + random() % (all.size() - 1)].get());
        what = "destroy component now";
        break;
      }
      // The object stays findable until a later frame step, so the steps in between test the
      // look-ups while a removal is pending.
      case 5: Object::Destroy(pick(objects).get()); what = "destroy object at the frame's end"; break;
      case 6: pick(objects)->set_name(pick(names)); what = "rename"; break;
      case 7:
        if (notes.empty() || random() % 2) notes.push_back(Object::New<Note>());
        else Object::DestroyImmediate(pick(notes).get());
        what = "note";
        break;
      case 8: {
        auto& go = pick(objects);
        // typeid asks for the exact class, so a transform that is already wide is not replaced
        // again; a dynamic_cast would match both.
        if (const Transform& t = *go->transformPtr(); typeid(t) == typeid(Transform)) go->Attach(std::make_shared<WideTransform>());
        what = "replace transform";
        break;
      }
      case 9: Object::DestroyImmediate(pick(objects).get()); what = "destroy object now"; break;
      case 10: pick(objects)->set_tag(pick(tags)); what = "retag"; break;
      default: Player::Step(); what = "frame"; break;
    }
    const std::string at = "step " + std::to_string(step) + " (" + what + ")";
    // The queries run from a leaf class up to Object, because one change can affect the results
    // for a class and for its bases.
    ExpectSameAsWalk<Base>(at);
    ExpectSameAsWalk<Left>(at);
    ExpectSameAsWalk<Behaviour>(at);
    ExpectSameAsWalk<Component>(at);
    ExpectSameAsWalk<Transform>(at);
    ExpectSameAsWalk<GameObject>(at);
    ExpectSameAsWalk<Note>(at);
    ExpectSameAsWalk<Object>(at);
    for (const std::string& name : names) {
      const Ref<GameObject> found = GameObject::Find(name);
      ASSERT_EQ(found ? found.get() : nullptr, WalkFind(name)) << at << ", name " << name;
    }
    for (const std::string& tag : tags) {
      std::vector<GameObject*> found;
      for (const auto& go : GameObject::FindGameObjectsWithTag(tag)) found.push_back(go.get());
      const std::vector<GameObject*> walk = WalkTagged(tag);
      ASSERT_EQ(found, walk) << at << ", tag " << tag;
      const Ref<GameObject> first = GameObject::FindWithTag(tag);
      ASSERT_EQ(first ? first.get() : nullptr, walk.empty() ? nullptr : walk.front()) << at << ", tag " << tag;
    }
    // The asserts in ExpectSameAsWalk do not leave this loop. Without this check one mismatch
    // would be reported again in the steps that follow.
    if (HasFatalFailure()) return;
  }
}
