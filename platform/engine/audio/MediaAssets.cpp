#include "engine/audio/MediaAssets.h"

#include <stdexcept>
#include <typeindex>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/content/AssetKinds.h"
#include "engine/content/JsonFile.h"
#include "engine/core/Debug.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture.h"
#include "engine/serialization/FieldValue.h"
#include "engine/serialization/Fields.h"
#include "engine/serialization/Serialization.h"
#include "engine/video/VideoClip.h"

namespace engine {

namespace {

// The description of a picture: its rectangle, pivot and scale, and the texture it cuts from (none:
// no pixels).
struct SpriteFile {
  Rect rect{0.0f, 0.0f, 1.0f, 1.0f};
  Vector2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100.0f;
  Ref<Texture2D> texture;

  static void DescribeFields(Fields<SpriteFile>& f) {
    f("rect", &SpriteFile::rect)("pivot", &SpriteFile::pivot)("pixelsPerUnit", &SpriteFile::pixelsPerUnit)(
        "texture", &SpriteFile::texture);
  }
};

std::shared_ptr<Object> LoadSprite(const std::filesystem::path& file) {
  const std::string where = file.string();
  JsonFile::Result json = JsonFile::Read(file);
  if (!json) throw std::runtime_error(json.error);
  const Json& doc = *json.value;
  if (!doc.is_object()) throw std::runtime_error(where + ": a Sprite file is an object");
  SpriteFile values;
  if (auto it = doc.find("fields"); it != doc.end()) {
    ReadContext ctx(where);
    ReadScope scope(ctx, "fields");
    FieldValue<SpriteFile>::Read(*it, values, ctx);
    for (const auto& w : ctx.warnings) Debug::LogWarning(w);
    for (const auto& e : ctx.errors) Debug::LogError(e);
  }
  std::shared_ptr<Sprite> made;
  try {
    made = Sprite::CreateOwned(values.texture.get(), values.rect, values.pivot, values.pixelsPerUnit);
  } catch (const std::invalid_argument& e) {
    throw std::runtime_error(where + ": " + e.what());
  }
  made->set_name(file.stem().string());
  if (auto it = doc.find("name"); it != doc.end() && it->is_string()) made->set_name(it->get<std::string>());
  return made;
}

}  // namespace

std::shared_ptr<Object> MediaAssets::Load(const std::filesystem::path& file, const std::string& typeName) {
  const std::string where = file.string();
  JsonFile::Result json = JsonFile::Read(file);
  if (!json) throw std::runtime_error(json.error);
  const Json& doc = *json.value;
  if (!doc.is_object()) throw std::runtime_error(where + ": a " + typeName + " file is an object");
  if (auto it = doc.find("type"); it != doc.end() && (!it->is_string() || it->get<std::string>() != typeName))
    throw std::runtime_error(where + ": type: the file holds no " + typeName);
  const TypeInfo* info = TypeRegistry::Find(typeName);
  if (!info || !info->create) throw std::runtime_error(where + ": " + typeName + " is not a registered type");
  std::shared_ptr<Object> made = info->create();
  made->set_name(file.stem().string());
  if (auto it = doc.find("name"); it != doc.end() && it->is_string()) made->set_name(it->get<std::string>());
  ReadContext ctx(where);
  ctx.Push("fields");
  if (auto it = doc.find("fields"); it != doc.end()) Serialization::ReadFields(*made, *it, ctx);
  for (const auto& w : ctx.warnings) Debug::LogWarning(w);
  for (const auto& e : ctx.errors) Debug::LogError(e);
  return made;
}

void MediaAssets::RegisterKinds() {
  auto kind = [](const char* name, std::type_index type) {
    const std::string typeName = name;
    AssetKinds::Register({typeName, type, [typeName](const std::filesystem::path& f) { return Load(f, typeName); }, {}});
  };
  kind("AudioClip", typeid(AudioClip));
  kind("AudioMixer", typeid(AudioMixer));
  kind("VideoClip", typeid(VideoClip));
  AssetKinds::Register({"Sprite", typeid(Sprite), LoadSprite, {}});
}

}  // namespace engine
