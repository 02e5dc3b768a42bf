#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/content/JsonFile.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace engine {

class GameObject;

// What a load reported: errors (the content is wrong; what could be read was kept) and warnings.
struct LoadReport {
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
  bool ok() const { return errors.empty(); }
  // Writes every error and warning to the engine log.
  void Log() const;
};

// Game-object trees of prefab and scene files (docs/content-formats.md): names, active flags, tags,
// layers, local transforms, components by registered type name with their serialized fields, and
// local ids that references inside the file use.
class GameObjectTree {
 public:
  // Builds a prefab asset (GameObject::CreateAsset, never wakes) from one node. Null when the node
  // is not a game object at all; otherwise the tree with what could be read.
  static std::shared_ptr<GameObject> ReadAsset(const Json& node, const std::string& file, LoadReport& report);
  // Builds scene objects from a list of root nodes into a scene. Every field is read before the
  // first wake call, so references between roots resolve.
  static std::vector<Ref<GameObject>> ReadScene(const Json& roots, Scene scene, const std::string& file,
                                                LoadReport& report);
  // A node for a game object and everything below it, with local ids for references inside it.
  static Json Write(const GameObject& root, std::vector<std::string>* warnings = nullptr);
  // Nodes for several roots that share one set of local ids.
  static Json WriteRoots(const std::vector<const GameObject*>& roots, std::vector<std::string>* warnings = nullptr);
};

}  // namespace engine
