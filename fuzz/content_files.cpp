// Arbitrary text as each kind of content file, through the loaders the game uses: the asset
// catalog, prefabs, scenes, data assets (of any registered type), media assets and behaviour trees.
// Every file must load or be refused with an error text; nothing may throw out of a loader.
// The first byte picks the kind.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "addressables/Addressables.h"
#include "bt/ExternalBehaviorTree.h"
#include "engine/Engine.h"
#include "engine/audio/MediaAssets.h"
#include "engine/content/AssetFiles.h"
#include "engine/content/JsonFile.h"
#include "engine/serialization/PrefabFile.h"
#include "engine/serialization/SceneFile.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Content() {
  static const fs::path root = [] {
    const fs::path r = fuzzing::Scratch() / "content";
    fs::create_directories(r);
    engine::Application::SetDataPath(r);
    return r;
  }();
  return root;
}

void Catalog(std::string_view text) {
  // The catalog is read once per process; each input is read as one more catalog.
  static int count = 0;
  const std::string name = "catalog" + std::to_string(count++ % 4) + ".json";
  fuzzing::Write(Content() / name, text);
  auto handle = addressables::Addressables::LoadContentCatalogAsync(name);
  handle.WaitForCompletion();
  FUZZ_CHECK(handle.IsDone());
  addressables::Addressables::Release(handle);
  addressables::Addressables::ResetCatalogForTests();
}

void Prefab(std::string_view text) {
  engine::PrefabFile::Result r = engine::PrefabFile::Parse(text, "Fuzz.json");
  FUZZ_CHECK(r.prefab || !r.report.errors.empty());
  if (r.prefab) (void)engine::PrefabFile::Dump(*r.prefab);
}

void Scene(std::string_view text) {
  engine::JsonFile::Result json = engine::JsonFile::Parse(text, "Fuzz.json");
  FUZZ_CHECK(json || !json.error.empty());
  if (!json) return;
  static engine::Scene scene = engine::SceneManager::CreateScene("Fuzz");
  engine::LoadReport report;
  if (engine::SceneFile::FromJson(*json.value, "Fuzz.json", scene, report)) (void)engine::SceneFile::Dump(scene);
  else FUZZ_CHECK(!report.errors.empty());
  for (const auto& root : scene.GetRootGameObjects()) engine::Object::DestroyImmediate(root.get());
  engine::Player::Step();  // what the woken components destroyed goes at the end of the frame
}

void Asset(std::string_view text, bool any) {
  const fs::path file = fuzzing::Write(Content() / "asset.json", text);
  engine::AssetFiles::Loaded r = any ? engine::AssetFiles::Any(file) : engine::AssetFiles::DataAsset(file);
  FUZZ_CHECK(r.asset || !r.error.empty());
}

void Media(std::string_view text) {
  const fs::path file = fuzzing::Write(Content() / "media.json", text);
  for (const char* type : {"AudioClip", "AudioMixer", "VideoClip"}) {
    try {
      (void)engine::MediaAssets::Load(file, type);
    } catch (const std::runtime_error&) {
    }
  }
}

void Tree(std::string_view text) {
  const fs::path file = fuzzing::Write(Content() / "tree.json", text);
  std::string error;
  auto tree = bt::ExternalBehaviorTree::Load(file, error);
  FUZZ_CHECK(tree || !error.empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::Quiet();
  (void)Content();
  const fuzzing::Split in = fuzzing::Select(data, size);
  switch (in.selector % 7) {
    case 0: Catalog(in.rest); break;
    case 1: Prefab(in.rest); break;
    case 2: Scene(in.rest); break;
    case 3: Asset(in.rest, false); break;
    case 4: Asset(in.rest, true); break;
    case 5: Media(in.rest); break;
    case 6: Tree(in.rest); break;
  }
  return 0;
}
