/*
 * Reads scene files into a scene, writes them back, and finds them by name for SceneManager. After
 * Install, a name goes through Locate to a path, then through Load and FromJson to GameObjectTree,
 * which fills the target scene.
 */
#include "engine/serialization/SceneFile.h"

#include "engine/content/ContentPath.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace engine {

namespace {
SceneFile::Locator& locator() {
  // Allocated once and never freed, so it remains usable while other statics are destroyed at
  // exit.
  static auto* l = new SceneFile::Locator();
  return *l;
}
}  // namespace

bool SceneFile::Load(const std::filesystem::path& file, Scene target, LoadReport& report) {
  JsonFile::Result json = JsonFile::Read(file);
  if (!json) {
    report.errors.push_back(json.error);
    return false;
  }
  return FromJson(*json.value, file.string(), target, report);
}

bool SceneFile::FromJson(const Json& doc, const std::string& fileName, Scene target, LoadReport& report) {
  if (!doc.is_object() || !doc.contains("objects")) {
    report.errors.push_back(fileName + ": a scene file is an object with an \"objects\" list");
    return false;
  }
  GameObjectTree::ReadScene(doc["objects"], target, fileName, report);
  // True even if the report gained errors: only the outer shape of the document decides the
  // result.
  return true;
}

Json SceneFile::Dump(Scene scene, std::vector<std::string>* warnings) {
  std::vector<const GameObject*> roots;
  for (const auto& r : scene.GetRootGameObjects()) roots.push_back(r.get());
  return Json{{"objects", GameObjectTree::WriteRoots(roots, warnings)}};
}

void SceneFile::SetLocator(Locator l) { locator() = std::move(l); }

std::optional<std::filesystem::path> SceneFile::Locate(const std::string& name) {
  // An empty name would otherwise look for "scenes/.json".
  if (name.empty()) return std::nullopt;
  if (locator())
    if (auto p = locator()(name)) return p;
  auto p = ContentPath::InContent(std::string(kFolder) + "/" + name + ".json");
  // With an error code, a filesystem failure counts as "no such file" instead of throwing.
  std::error_code ec;
  if (p && std::filesystem::is_regular_file(*p, ec)) return p;
  return std::nullopt;
}

void SceneFile::Install() {
  SceneManager::SetSceneSource([](const std::string& name, Scene target) {
    auto file = Locate(name);
    if (!file) return false;
    LoadReport report;
    const bool ok = Load(*file, target, report);
    // Logged on success too, since a scene that loaded can still have content errors.
    report.Log();
    return ok;
  });
  SceneManager::SetSceneExists([](const std::string& name) { return Locate(name).has_value(); });
}

}  // namespace engine
