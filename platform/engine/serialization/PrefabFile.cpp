/*
 * Turns prefab JSON into a game object tree and back. Load and Parse differ only in where the text
 * comes from: both pass the parsed document on to FromJson, which checks the outer object and
 * leaves the tree itself to GameObjectTree. A document that can't be read or has no root gives a
 * null prefab and one error.
 */
#include "engine/serialization/PrefabFile.h"

#include "engine/core/GameObject.h"

namespace engine {

PrefabFile::Result PrefabFile::Load(const std::filesystem::path& file) {
  JsonFile::Result json = JsonFile::Read(file);
  if (!json) {
    Result r;
    r.report.errors.push_back(json.error);
    return r;
  }
  return FromJson(*json.value, file.string());
}

PrefabFile::Result PrefabFile::Parse(std::string_view text, const std::string& fileName) {
  JsonFile::Result json = JsonFile::Parse(text, fileName);
  if (!json) {
    Result r;
    r.report.errors.push_back(json.error);
    return r;
  }
  return FromJson(*json.value, fileName);
}

PrefabFile::Result PrefabFile::FromJson(const Json& doc, const std::string& fileName) {
  Result r;
  if (!doc.is_object() || !doc.contains("root")) {
    r.report.errors.push_back(fileName + ": a prefab file is an object with a \"root\" game object");
    return r;
  }
  r.prefab = GameObjectTree::ReadAsset(doc["root"], fileName, r.report);
  return r;
}

Json PrefabFile::Dump(const GameObject& root, std::vector<std::string>* warnings) {
  return Json{{"root", GameObjectTree::Write(root, warnings)}};
}

}  // namespace engine
