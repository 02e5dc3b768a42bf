#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/JsonFile.h"
#include "engine/core/Scene.h"
#include "engine/serialization/GameObjectTree.h"

namespace engine {

// A scene file: {"objects": [<game object>, ...]} (docs/content-formats.md), and the scenes of the
// content folder by name for SceneManager.
class SceneFile {
 public:
  // The folder of scene files in the content folder: scenes/<name>.json.
  static constexpr std::string_view kFolder = "scenes";

  // Fills a scene with the objects of a file. False when the file is missing or does not parse
  // (the report says why); content errors inside a readable file are reported and the rest loads.
  static bool Load(const std::filesystem::path& file, Scene target, LoadReport& report);
  static bool FromJson(const Json& doc, const std::string& fileName, Scene target, LoadReport& report);
  // The scene's root objects as a scene file.
  static Json Dump(Scene scene, std::vector<std::string>* warnings = nullptr);

  // Makes SceneManager load scenes by name from their files, reporting problems to the engine log.
  static void Install();
  // Where the file of a scene name is: a locator installed by the asset stand-in (the catalog) is
  // asked first, then scenes/<name>.json in the content folder. Never outside the content folder.
  using Locator = std::function<std::optional<std::filesystem::path>(const std::string& name)>;
  static void SetLocator(Locator locator);
  static std::optional<std::filesystem::path> Locate(const std::string& name);
};

}  // namespace engine
