#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/content/AssetKinds.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class ScriptableObject;
class TextAsset;

// Loads the asset files of the content folder: text and bytes, data assets and prefabs (through
// the serialized-field lists). Problems are returned as an error text naming the file; nothing throws.
class AssetFiles {
 public:
  struct Loaded {
    std::shared_ptr<Object> asset;  // null on failure
    std::string error;                  // why there is no asset
    std::vector<std::string> problems;  // errors inside a file that still loaded
    std::vector<std::string> warnings;
  };
  static Loaded Text(const std::filesystem::path& file);
  // A data asset file: {"type": "<registered type>", "name": "...", "fields": {...}}. When typeName
  // is given the file's type must be it (or be left out).
  static Loaded DataAsset(const std::filesystem::path& file, const std::string& typeName = {});
  // A prefab file ({"root": ...}); errors inside a readable prefab are problems, the prefab loads.
  static Loaded Prefab(const std::filesystem::path& file);
  // A file of an engine asset kind (AssetKinds), read by the kind's loader.
  static Loaded OfKind(const AssetKinds::Kind& kind, const std::filesystem::path& file);
  // Whichever a file is: a .json with "root" is a prefab, one whose "type" names an engine asset
  // kind (a material, a texture, ...) that kind, one with "fields" a data asset, anything else a
  // text asset.
  static Loaded Any(const std::filesystem::path& file);
};

}  // namespace engine
