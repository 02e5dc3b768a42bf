/*
 * Checks sprite and mesh renderers, the device capability flags and textures read from a resources
 * folder. The renderer tests build objects in memory, set a property and look for it again on a
 * clone or copy. The texture test writes JSON files under a temporary data path and loads them
 * through Resources, where a bad file gives a null result and a logged error while its neighbours
 * still load.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/content/Resources.h"
#include "engine/rendering/SystemInfo.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/rendering/Texture.h"

using namespace engine;

namespace sprite_renderer_device_test {

TEST(SpriteRendererDevice, ASpriteRendererIsARendererBoundBySprite) {
  auto go = GameObject::Create("Sprite");
  auto sprite = go->AddComponent<SpriteRenderer>();
  EXPECT_NE(dynamic_cast<Renderer*>(sprite.get()), nullptr);
  EXPECT_EQ(sprite->localBounds().size(), Vector3::zero()) << "no sprite, no bounds";
  auto texture = Object::New<Texture2D>(200, 100);
  // The texture's 200 by 100 pixels at 100 per unit make a picture 2 by 1 units large, which the
  // renderer's local bounds must follow once the sprite is set.
  auto picture = Sprite::Create(texture.get(), Rect(0, 0, 200, 100), Vector2(0.5f, 0.5f), 100.0f);
  sprite->set_sprite(picture.get());
  EXPECT_EQ(sprite->localBounds().size(), picture->bounds().size());
  EXPECT_EQ(sprite->color(), Color::white());
  EXPECT_NE(TypeRegistry::Find("SpriteRenderer"), nullptr);

  // Cloned with its object, sprite and colour kept.
  sprite->set_color(Color(1, 0, 0, 1));
  auto clone = Object::Instantiate(go);
  auto cloned = clone->GetComponent<SpriteRenderer>();
  ASSERT_TRUE(cloned);
  // The clone points at the very same sprite object: references to things outside the cloned
  // object are shared, not copied.
  EXPECT_EQ(cloned->sprite(), picture.get());
  EXPECT_EQ(cloned->color(), Color(1, 0, 0, 1));
}

TEST(SpriteRendererDevice, StaticBatchFlagAndInstancingFlag) {
  auto go = GameObject::Create("Mesh");
  auto renderer = go->AddComponent<MeshRenderer>();
  EXPECT_FALSE(renderer->isPartOfStaticBatch());
  renderer->set_isPartOfStaticBatch(true);
  // The flag is read from a clone, so it has to travel with the component's other state.
  EXPECT_TRUE(Object::Instantiate(go)->GetComponent<MeshRenderer>()->isPartOfStaticBatch());

  auto material = Object::New<Material>();
  EXPECT_FALSE(material->enableInstancing());
  material->set_enableInstancing(true);
  // This goes through Material's copy constructor, a different path from Object::Instantiate.
  EXPECT_TRUE(Material(*material).enableInstancing()) << "copies keep it";
}

TEST(SpriteRendererDevice, TheDeviceSupportsInstancingAndReversedDepthUnlessToldOtherwise) {
  // These two checks read the defaults, so they need the flags untouched beforehand.
  EXPECT_TRUE(SystemInfo::supportsInstancing());
  EXPECT_TRUE(SystemInfo::usesReversedZBuffer());
  SystemInfo::SetSupportsInstancing(false);
  SystemInfo::SetUsesReversedZBuffer(false);
  EXPECT_FALSE(SystemInfo::supportsInstancing());
  EXPECT_FALSE(SystemInfo::usesReversedZBuffer());
}

TEST(SpriteRendererDevice, TexturesLoadFromTheResourcesFolderAndBadOnesFailAlone) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / ("orvane-texture-" + std::to_string(::getpid()));
  fs::remove_all(root);
  auto write = [&](const std::string& rel, const std::string& text) {
    // Resources paths are relative to "resources" under the data path and have no extension:
    // "Tex/Checker" is resources/Tex/Checker.json.
    fs::create_directories((root / "resources" / rel).parent_path());
    std::ofstream(root / "resources" / rel, std::ios::binary) << text;
  };
  // The two pixels fill the single row from x = 0, so the blue one is read back at (1, 0). The
  // numbers 1 and 0 for the modes come back as Clamp and Point.
  write("Tex/Checker.json", R"({"type": "Texture2D", "name": "Checker", "fields": {"width": 2, "height": 1,
    "pixels": [[1, 0, 0, 1], [0, 0, 1, 1]], "wrapMode": 1, "filterMode": 0}})");
  // With no fields at all, the texture gets its default size and white pixels.
  write("Tex/Plain.json", R"({"type": "Texture2D"})");
  write("Tex/Huge.json", R"({"type": "Texture2D", "fields": {"width": 100000, "height": 1}})");
  // A 2 by 2 texture needs four pixels and this lists one, so the load fails instead of filling in
  // the rest.
  write("Tex/Short.json", R"({"type": "Texture2D", "fields": {"width": 2, "height": 2, "pixels": [[1, 1, 1, 1]]}})");
  write("Tex/Wrong.json", R"({"type": "Texture2D", "fields": {"width": "wide"}})");
  Application::SetDataPath(root);

  auto checker = Resources::Load<Texture2D>("Tex/Checker");
  ASSERT_TRUE(checker);
  EXPECT_EQ(checker->name(), "Checker");
  EXPECT_EQ(checker->width(), 2);
  EXPECT_EQ(checker->GetPixel(1, 0), Color(0, 0, 1, 1));
  EXPECT_EQ(checker->wrapMode(), TextureWrapMode::Clamp);
  EXPECT_EQ(checker->filterMode(), FilterMode::Point);
  // A request for the base type Texture finds the same file that holds a Texture2D.
  EXPECT_TRUE(Resources::Load<Texture>("Tex/Checker")) << "also as a texture";

  auto plain = Resources::Load<Texture2D>("Tex/Plain");
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->width(), 4);
  EXPECT_EQ(plain->GetPixel(3, 3), Color::white());

  for (const char* bad : {"Tex/Huge", "Tex/Short", "Tex/Wrong"}) {
    // Clearing first ties the error checked below to this file and not to the one before.
    Debug::ClearCaptured();
    EXPECT_FALSE(Resources::Load(bad)) << bad;
    // Dropping the first four characters removes "Tex/", so for "Tex/Huge" the logged error must
    // mention "Huge".
    EXPECT_TRUE(Debug::Contains(LogType::Error, std::string(bad).substr(4))) << bad;
  }
  fs::remove_all(root);
}

}  // namespace sprite_renderer_device_test
