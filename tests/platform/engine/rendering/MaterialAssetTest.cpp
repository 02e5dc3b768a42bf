/*
 * Writes a small content folder with a catalog, material files and a prefab, then loads them by
 * address and compares the results with the JSON. The data path has to be set and the files
 * written before the first load, since each address is resolved through the catalog to a file
 * under that root. Bad input comes in two strengths: a wrong value inside a material is logged and
 * skipped, while a file whose top level is not an object fails its load.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "addressables/Addressables.h"
#include "engine/Engine.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Walks the captured log and counts error entries whose message contains the text. An entry counts
// once however often the text occurs in it, and other log types are ignored.
size_t ErrorsMentioning(const std::string& text) {
  size_t n = 0;
  for (const auto& e : Debug::Captured())
    if (e.type == LogType::Error && e.message.find(text) != std::string::npos) ++n;
  return n;
}

}  // namespace

// Materials load by address as engine materials with the keywords and values their file sets, also
// where a prefab refers to them; a value of the wrong kind is an error and the rest still loads.
TEST(MaterialAssets, LoadByAddressWithTheirValues) {
  // The process id keeps test processes running at the same time out of each other's folders.
  const fs::path root = fs::temp_directory_path() / ("orvane-materials-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "materials");
  fs::create_directories(root / "prefabs");
  Application::SetDataPath(root);
  // The stream is a temporary, so it is flushed and closed at the end of the statement, before
  // anything is loaded.
  std::ofstream(root / "catalog.json") << R"({"entries": [
    {"address": "Materials/Glow", "type": "Material", "file": "materials/Glow.json"},
    {"address": "Materials/Plain", "type": "Material", "file": "materials/Plain.json"},
    {"address": "Materials/Odd", "type": "Material", "file": "materials/Odd.json"},
    {"address": "Materials/Broken", "type": "Material", "file": "materials/Broken.json"},
    {"address": "Prefabs/Lamp", "type": "GameObject", "file": "prefabs/Lamp.json"}]})";
  std::ofstream(root / "materials/Glow.json") << R"({"name": "Glow", "fields": {
    "keywords": ["_EMISSION"], "floats": {"_Fade": 0.25}, "colors": {"_Tint": [1, 0, 0, 0.5]}}})";
  std::ofstream(root / "materials/Plain.json") << R"({})";
  // The bad float stands before a valid keyword, which shows that reading goes on after the error.
  std::ofstream(root / "materials/Odd.json") << R"({"fields": {"floats": {"_Fade": "much"}, "keywords": ["_A"]}})";
  std::ofstream(root / "materials/Broken.json") << R"([1, 2])";
  std::ofstream(root / "prefabs/Lamp.json") << R"({"root": {"name": "Lamp", "components": [
    {"type": "MeshRenderer", "fields": {"materials": [{"asset": "Materials/Glow"}]}}]}})";

  auto glow = addressables::Addressables::LoadAssetAsync<Material>("Materials/Glow").WaitForCompletion();
  ASSERT_TRUE(glow);
  EXPECT_EQ(glow->name(), "Glow");
  EXPECT_TRUE(glow->IsKeywordEnabled("_EMISSION"));
  EXPECT_FLOAT_EQ(glow->GetFloat("_Fade"), 0.25f);
  EXPECT_EQ(glow->GetColor("_Tint"), Color(1, 0, 0, 0.5f));

  auto plain = addressables::Addressables::LoadAssetAsync<Material>("Materials/Plain").WaitForCompletion();
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->name(), "Plain") << "named after its file without a name";
  EXPECT_TRUE(plain->shaderKeywords().empty());

  auto odd = addressables::Addressables::LoadAssetAsync<Material>("Materials/Odd").WaitForCompletion();
  ASSERT_TRUE(odd);
  // Exactly one error, and it names the file, so that the author of the content can find it.
  EXPECT_EQ(ErrorsMentioning("Odd.json"), 1u);
  // The rejected value leaves no property behind, not even one with a default.
  EXPECT_FALSE(odd->HasProperty("_Fade"));
  EXPECT_TRUE(odd->IsKeywordEnabled("_A"));

  // The handle is kept, not just its result, because the status is read after waiting.
  auto broken = addressables::Addressables::LoadAssetAsync<Material>("Materials/Broken");
  broken.WaitForCompletion();
  EXPECT_EQ(broken.Status(), addressables::AsyncOperationStatus::Failed);

  auto lamp = addressables::Addressables::LoadAssetAsync<GameObject>("Prefabs/Lamp").WaitForCompletion();
  ASSERT_TRUE(lamp);
  auto renderer = lamp->GetComponent<Renderer>();
  ASSERT_TRUE(renderer);
  // The prefab's reference resolves to the very material loaded above, not to a second copy with
  // equal values.
  EXPECT_EQ(renderer->sharedMaterial(), glow.get());
  fs::remove_all(root);
}
