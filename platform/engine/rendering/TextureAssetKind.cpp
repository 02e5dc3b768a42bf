// Content files of type Texture2D: {"type": "Texture2D", "name": "...", "fields": {"width": w,
// "height": h, "color": [r, g, b, a], "pixels": [[r, g, b, a], ...], "wrapMode": n, "filterMode": n}}.
// Every member is optional: 4 x 4, white; "pixels", when given, holds width x height colours row by
// row from the bottom. A texture is at most 4096 texels on a side.
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/AssetKinds.h"
#include "engine/content/JsonFile.h"
#include "engine/core/Debug.h"
#include "engine/math/Color.h"
#include "engine/rendering/Texture.h"
#include "engine/serialization/FieldValue.h"
#include "engine/serialization/Fields.h"
#include "engine/serialization/ReadContext.h"

namespace {

constexpr int32_t kMaxTextureSide = 4096;

// Holds the file's values until LoadTexture has checked them; a member the file leaves out keeps
// the default given here.
struct TextureFile {
  int32_t width = 4;
  int32_t height = 4;
  engine::Color color = engine::Color::white();
  std::vector<engine::Color> pixels;
  engine::TextureWrapMode wrapMode = engine::TextureWrapMode::Repeat;
  engine::FilterMode filterMode = engine::FilterMode::Bilinear;

  // The strings are the JSON member names, so changing one changes the file format.
  static void DescribeFields(engine::Fields<TextureFile>& f) {
    f("width", &TextureFile::width)("height", &TextureFile::height)("color", &TextureFile::color)(
        "pixels", &TextureFile::pixels)("wrapMode", &TextureFile::wrapMode)("filterMode", &TextureFile::filterMode);
  }
};

// Unusable content ends in a std::runtime_error, while reader warnings are just logged. The
// texture is built after all checks, so a bad file leaves no half-made object.
std::shared_ptr<engine::Object> LoadTexture(const std::filesystem::path& file) {
  const std::string where = file.string();
  engine::JsonFile::Result json = engine::JsonFile::Read(file);
  if (!json) throw std::runtime_error(json.error);
  const engine::Json& doc = *json.value;
  if (!doc.is_object()) throw std::runtime_error(where + ": a Texture2D file is an object");
  TextureFile values;
  // A file without "fields" is valid and gives the default texture.
  if (auto it = doc.find("fields"); it != doc.end()) {
    engine::ReadContext ctx(where);
    engine::ReadScope scope(ctx, "fields");
    engine::FieldValue<TextureFile>::Read(*it, values, ctx);
    for (const auto& w : ctx.warnings) engine::Debug::LogWarning(w);
    // The reader may gather several errors; the first one is reported.
    if (!ctx.errors.empty()) throw std::runtime_error(ctx.errors.front());
  }
  // Checked before the sides are multiplied or used to allocate, which caps a texture at 4096 x
  // 4096 = 16,777,216 colours.
  if (values.width < 1 || values.height < 1 || values.width > kMaxTextureSide || values.height > kMaxTextureSide)
    throw std::runtime_error(where + ": a Texture2D is 1 to " + std::to_string(kMaxTextureSide) + " texels on a side");
  const size_t count = static_cast<size_t>(values.width) * static_cast<size_t>(values.height);
  // An empty list counts as not given, so the texture takes its single colour. Otherwise the
  // length must match exactly: 8 x 2 needs 16 colours.
  if (!values.pixels.empty() && values.pixels.size() != count)
    throw std::runtime_error(where + ": pixels: expected " + std::to_string(count) + " colours, got " +
                             std::to_string(values.pixels.size()));
  auto made = std::make_shared<engine::Texture2D>(values.width, values.height, engine::TextureFormat::RGBA32, false);
  made->set_name(file.stem().string());
  // The file name without its extension is the fallback. "name" sits beside "fields", not inside
  // it, and is passed over when it is not a string.
  if (auto it = doc.find("name"); it != doc.end() && it->is_string()) made->set_name(it->get<std::string>());
  made->set_wrapMode(values.wrapMode);
  made->set_filterMode(values.filterMode);
  made->SetPixels(values.pixels.empty() ? std::vector<engine::Color>(count, values.color) : values.pixels);
  // Counts as the first upload; the second argument keeps its default, so the texels remain
  // readable.
  made->Apply(false);
  return made;
}

// The initialiser runs while static objects are set up, which registers the loader without an
// explicit call; the constant exists just to trigger it.
const bool textureKindRegistered = [] {
  engine::AssetKinds::Register({"Texture2D", typeid(engine::Texture2D), LoadTexture, {typeid(engine::Texture)}});
  return true;
}();

}  // namespace
