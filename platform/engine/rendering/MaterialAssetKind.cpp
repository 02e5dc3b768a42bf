// Catalog entries of type Material load as engine materials from a JSON description:
// {"name": "...", "fields": {"keywords": [...], "floats": {"_Prop": 1}, "colors": {"_Color": [r, g, b, a]}}}.
// A material keeps no shader here; its values are what the description sets.
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/content/AssetKinds.h"
#include "engine/content/JsonFile.h"
#include "engine/core/Debug.h"
#include "engine/math/Color.h"
#include "engine/rendering/Material.h"
#include "engine/serialization/FieldValue.h"
#include "engine/serialization/Fields.h"
#include "engine/serialization/ReadContext.h"

namespace {

// Receives the "fields" object of the description before anything is applied to a material. The
// ordered maps keep insertion order, so properties are set in the order they were read.
struct MaterialFile {
  std::vector<std::string> keywords;
  tsl::ordered_map<std::string, float> floats;
  tsl::ordered_map<std::string, engine::Color> colors;

  static void DescribeFields(engine::Fields<MaterialFile>& f) {
    f("keywords", &MaterialFile::keywords)("floats", &MaterialFile::floats)("colors", &MaterialFile::colors);
  }
};

// An unreadable file or a root that is not an object throws. Problems inside "fields" are only
// logged, and the material is still returned with whatever was read.
std::shared_ptr<engine::Object> LoadMaterial(const std::filesystem::path& file) {
  const std::string where = file.string();
  engine::JsonFile::Result json = engine::JsonFile::Read(file);
  if (!json) throw std::runtime_error(json.error);
  const engine::Json& doc = *json.value;
  if (!doc.is_object()) throw std::runtime_error(where + ": a Material file is an object");
  auto made = std::make_shared<engine::Material>();
  // The file name without its extension is the fallback; a "name" that is missing or not a string
  // leaves it in place.
  made->set_name(file.stem().string());
  if (auto it = doc.find("name"); it != doc.end() && it->is_string()) made->set_name(it->get<std::string>());
  MaterialFile values;
  // Without "fields" the three collections stay empty and the material keeps its defaults.
  if (auto it = doc.find("fields"); it != doc.end()) {
    engine::ReadContext ctx(where);
    engine::ReadScope scope(ctx, "fields");
    engine::FieldValue<MaterialFile>::Read(*it, values, ctx);
    for (const auto& w : ctx.warnings) engine::Debug::LogWarning(w);
    for (const auto& e : ctx.errors) engine::Debug::LogError(e);
  }
  // EnableKeyword skips a keyword it already holds, so repeats in the file collapse to one.
  for (const auto& k : values.keywords) made->EnableKeyword(k);
  for (const auto& [name, v] : values.floats) made->SetFloat(name, v);
  for (const auto& [name, c] : values.colors) made->SetColor(name, c);
  return made;
}

// Initializing this constant runs the registration during static initialization; the value itself
// only gives the lambda something to return.
const bool registered = [] {
  engine::AssetKinds::Register({"Material", typeid(engine::Material), LoadMaterial, {}});
  return true;
}();

}  // namespace
