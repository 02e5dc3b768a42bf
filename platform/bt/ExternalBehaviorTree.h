#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bt/SharedVariable.h"
#include "bt/Task.h"
#include "engine/core/ScriptableObject.h"
#include "engine/content/JsonFile.h"
#include "engine/serialization/Fields.h"

namespace bt {

class BehaviorTree;

// A tree description as content holds it (see docs/behaviour-trees.md).
struct TreeDescription {
  engine::Json json;
};

// A behaviour-tree asset: variables with their defaults and a task tree, built anew for every
// BehaviorTree component that runs it.
class ExternalBehaviorTree : public engine::ScriptableObject {
 public:
  TreeDescription tree;

  // Checks a description: every task class known, parents with the children they take, variables
  // of known types. Empty when it is sound; otherwise the problems, each naming where.
  static std::vector<std::string> Validate(const engine::Json& tree, const std::string& fileName);
  // A tree asset from a JSON file; null with `error` set when it cannot be read or is not sound.
  static std::shared_ptr<ExternalBehaviorTree> Load(const std::filesystem::path& file, std::string& error);
  static std::shared_ptr<ExternalBehaviorTree> FromJson(const engine::Json& tree, const std::string& name,
                                                        std::string& error);

  // Instantiates the variables and tasks for one component. Errors land in `errors`.
  struct Instance {
    std::vector<std::shared_ptr<SharedVariable>> variables;
    std::unique_ptr<Task> root;
  };
  Instance Build(BehaviorTree& owner, std::vector<std::string>& errors) const;
  // The declared variables with their defaults, new for each call; none when the description is
  // not sound.
  std::vector<std::shared_ptr<SharedVariable>> MakeVariables() const;

  static void DescribeFields(engine::Fields<ExternalBehaviorTree>& f) { f("tree", &ExternalBehaviorTree::tree); }
};

}  // namespace bt

namespace engine {
// A tree description is stored as it stands in the asset's JSON.
template <>
struct FieldValue<bt::TreeDescription> {
  static void Read(const Json& j, bt::TreeDescription& v, ReadContext&) { v.json = j; }
  static Json Write(const bt::TreeDescription& v, WriteContext&) { return v.json; }
  static void Copy(const bt::TreeDescription& s, bt::TreeDescription& d, const CloneRemap&) { d = s; }
};
}  // namespace engine
