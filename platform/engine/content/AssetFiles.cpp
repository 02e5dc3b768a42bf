/*
 * Turns one content file into a Loaded result holding either an asset or the reason there is none.
 * Any looks at the extension and the top-level JSON keys and passes the file to the matching
 * loader, with Text as the fallback. Problems inside a file that still loads are returned beside
 * the asset, not logged here, so the caller decides how to report them.
 */
#include "engine/content/AssetFiles.h"

#include "engine/content/AssetKinds.h"
#include "engine/content/JsonFile.h"
#include "engine/content/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/PrefabFile.h"
#include "engine/serialization/Serialization.h"

namespace engine {

AssetFiles::Loaded AssetFiles::Text(const std::filesystem::path& file) {
  Loaded r;
  std::string bytes;
  if (!JsonFile::ReadBytes(file, bytes, r.error)) return r;
  auto t = std::make_shared<TextAsset>(std::move(bytes));
  t->set_name(file.stem().string());
  r.asset = std::move(t);
  return r;
}

namespace {
// Takes a parsed document, so Any can pass on what it has already read instead of opening the file
// again.
AssetFiles::Loaded DataAssetFrom(const Json& doc, const std::string& fileName, const std::string& stem,
                                 const std::string& typeName) {
  AssetFiles::Loaded r;
  if (!doc.is_object()) {
    r.error = fileName + ": a data asset file is an object";
    return r;
  }
  std::string type = typeName;
  if (auto it = doc.find("type"); it != doc.end()) {
    if (!it->is_string()) {
      r.error = fileName + ": type: expected a string";
      return r;
    }
    // An empty typeName accepts whatever the file names; otherwise the two must agree.
    if (!type.empty() && it->get<std::string>() != type) {
      r.error = fileName + ": type: the file holds a " + it->get<std::string>() + ", not a " + type;
      return r;
    }
    type = it->get<std::string>();
  }
  const TypeInfo* info = type.empty() ? nullptr : TypeRegistry::Find(type);
  std::shared_ptr<Object> made = info && info->create ? info->create() : nullptr;
  // The cast of a null pointer is null, so an unknown type, one without a create function and one
  // that is not a ScriptableObject all end in the same error.
  auto so = std::dynamic_pointer_cast<ScriptableObject>(made);
  if (!so) {
    r.error = fileName + ": type: '" + type + "' is no registered data asset type";
    return r;
  }
  so->set_name(stem);
  if (auto it = doc.find("name"); it != doc.end() && it->is_string()) so->set_name(it->get<std::string>());
  ReadContext ctx(fileName);
  ctx.Push("fields");
  if (auto it = doc.find("fields"); it != doc.end()) Serialization::ReadFields(*so, *it, ctx);
  r.warnings = std::move(ctx.warnings);
  r.problems = std::move(ctx.errors);
  // Both calls come after the name and fields are set, so the asset's own start-up code sees
  // loaded values.
  so->Awake();
  so->OnEnable();
  r.asset = std::move(so);
  return r;
}
}  // namespace

AssetFiles::Loaded AssetFiles::DataAsset(const std::filesystem::path& file, const std::string& typeName) {
  JsonFile::Result json = JsonFile::Read(file);
  if (!json) {
    Loaded r;
    r.error = json.error;
    return r;
  }
  return DataAssetFrom(*json.value, file.string(), file.stem().string(), typeName);
}

AssetFiles::Loaded AssetFiles::Prefab(const std::filesystem::path& file) {
  Loaded r;
  PrefabFile::Result p = PrefabFile::Load(file);
  if (!p.prefab) {
    // Only the first error is kept when there is no prefab; with a prefab, all of them become
    // problems.
    r.error = p.report.errors.empty() ? file.string() + ": no prefab" : p.report.errors.front();
    return r;
  }
  r.warnings = std::move(p.report.warnings);
  r.problems = std::move(p.report.errors);
  r.asset = std::move(p.prefab);
  return r;
}

AssetFiles::Loaded AssetFiles::OfKind(const AssetKinds::Kind& kind, const std::filesystem::path& file) {
  Loaded r;
  try {
    r.asset = kind.load(file);
    // A loader may also return null without throwing, which still needs an error text.
    if (!r.asset) r.error = file.string() + ": no " + kind.typeName;
  } catch (const std::exception& e) {
    r.error = e.what();
  }
  return r;
}

AssetFiles::Loaded AssetFiles::Any(const std::filesystem::path& file) {
  if (file.extension() != ".json") return Text(file);
  JsonFile::Result json = JsonFile::Read(file);
  if (json && json.value->is_object()) {
    // The order decides: "root" wins over "type", and a registered kind wins over "fields". A file
    // with "type": "Sprite" and "fields" goes to the sprite loader, while a type that is no asset
    // kind goes on to the data asset check.
    if (json.value->contains("root")) return Prefab(file);
    if (auto it = json.value->find("type"); it != json.value->end() && it->is_string())
      for (const AssetKinds::Kind& kind : AssetKinds::All())
        if (kind.typeName == it->get<std::string>()) return OfKind(kind, file);
    if (json.value->contains("fields")) return DataAssetFrom(*json.value, file.string(), file.stem().string(), {});
  }
  // JSON that does not parse or has none of these keys is kept as text, not refused.
  return Text(file);
}

}  // namespace engine
