#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/JsonFile.h"
#include "engine/serialization/GameObjectTree.h"

namespace engine {

class GameObject;

// A prefab file: {"root": <game object>} (docs/content-formats.md). Loading gives a prefab asset
// (GameObject::CreateAsset) that never wakes; Object::Instantiate makes live copies of it.
class PrefabFile {
 public:
  struct Result {
    std::shared_ptr<GameObject> prefab;  // null when the file is missing or not a prefab
    LoadReport report;
  };
  static Result Load(const std::filesystem::path& file);
  static Result Parse(std::string_view text, const std::string& fileName);
  static Result FromJson(const Json& doc, const std::string& fileName);
  static Json Dump(const GameObject& root, std::vector<std::string>* warnings = nullptr);
};

}  // namespace engine
