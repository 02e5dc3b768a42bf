/*
 * Writes small description files and a catalog to a temporary folder, then loads sprites by
 * address through Addressables and checks what each description turned into. Control runs from the
 * address to the catalog entry, to the file, to the Sprite. The data path has to be set and the
 * media kinds registered before the first load, since both steps come ahead of the loads here.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "addressables/Addressables.h"
#include "engine/Engine.h"
#include "engine/audio/MediaAssets.h"
#include "engine/rendering/Sprite.h"

using namespace engine;

// Pictures in content are their rectangle, pivot and scale; a bad description fails its load only.
TEST(SpriteAssets, SpritesLoadByAddressFromTheirDescription) {
  namespace fs = std::filesystem;
  // The process id keeps test processes running side by side out of each other's folder.
  const fs::path root = fs::temp_directory_path() / ("orvane-sprite-" + std::to_string(::getpid()));
  fs::remove_all(root);
  auto write = [&](const std::string& rel, const std::string& text) {
    fs::create_directories((root / rel).parent_path());
    std::ofstream(root / rel, std::ios::binary) << text;
  };
  write("ui/cross.json", R"({"name": "Cross", "fields": {"rect": [0, 0, 64, 32], "pivot": [0, 1], "pixelsPerUnit": 32}})");
  write("ui/plain.json", R"({})");
  write("ui/flat.json", R"({"fields": {"pixelsPerUnit": 0}})");
  write("ui/list.json", R"([1, 2])");
  write("catalog.json", R"({"entries": [
    {"address": "Glyph/Cross", "type": "Sprite", "file": "ui/cross.json"},
    {"address": "Glyph/Plain", "type": "Sprite", "file": "ui/plain.json"},
    {"address": "Glyph/Flat", "type": "Sprite", "file": "ui/flat.json"},
    {"address": "Glyph/List", "type": "Sprite", "file": "ui/list.json"}]})");
  Application::SetDataPath(root);
  MediaAssets::RegisterKinds();
  using addressables::Addressables;
  auto cross = Addressables::LoadAssetAsync<Sprite>("Glyph/Cross").WaitForCompletion();
  ASSERT_TRUE(cross);
  EXPECT_EQ(cross->name(), "Cross");
  EXPECT_EQ(cross->texture(), nullptr);
  EXPECT_FLOAT_EQ(cross->rect().width(), 64.0f);
  // The description gives the pivot as a fraction of the rectangle and the sprite holds it in
  // pixels: 1 * 32 high = 32.
  EXPECT_FLOAT_EQ(cross->pivot().y, 32.0f);
  // Size in world units is pixels over pixelsPerUnit: 64 / 32 = 2.
  EXPECT_FLOAT_EQ(cross->bounds().size().x, 2.0f);
  auto plain = Addressables::LoadAssetAsync<Sprite>("Glyph/Plain").WaitForCompletion();
  ASSERT_TRUE(plain);
  // With no name in the description, the sprite takes the file's stem, not its address
  // "Glyph/Plain".
  EXPECT_EQ(plain->name(), "plain");
  EXPECT_FLOAT_EQ(plain->pixelsPerUnit(), 100.0f);
  // Zero pixelsPerUnit and a top-level array both end as a Failed status on the handle.
  for (const char* bad : {"Glyph/Flat", "Glyph/List"}) {
    auto handle = Addressables::LoadAssetAsync<Sprite>(bad);
    handle.WaitForCompletion();
    EXPECT_EQ(handle.Status(), addressables::AsyncOperationStatus::Failed) << bad;
  }
  fs::remove_all(root);
}
