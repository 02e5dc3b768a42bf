// Arbitrary text as a behaviour-tree asset file, through the loader the asset catalog uses. A file
// loads or is refused with an error text; a tree that loads is run for a few frames on an object.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "bt/BehaviorTree.h"
#include "bt/ExternalBehaviorTree.h"
#include "engine/Engine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::Quiet();
  const auto file = fuzzing::Write(fuzzing::Scratch() / "tree.json",
                                   std::string_view(reinterpret_cast<const char*>(data), size));
  std::string error;
  const auto asset = bt::ExternalBehaviorTree::Load(file, error);
  FUZZ_CHECK(asset != nullptr || !error.empty());
  if (!asset) return 0;
  asset->MakeVariables();
  engine::Object::Keep(asset);
  auto go = engine::GameObject::Create("Fuzzed");
  go->SetActive(false);
  auto tree = go->AddComponent<bt::BehaviorTree>();
  tree->SetExternalBehavior(engine::Ref<bt::ExternalBehaviorTree>(asset.get()));
  go->SetActive(true);
  engine::Player::Step(3);
  engine::Object::DestroyImmediate(go);
  engine::Object::DestroyImmediate(asset.get());
  return 0;
}
