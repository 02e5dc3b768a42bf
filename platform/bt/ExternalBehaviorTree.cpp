/*
 * Checks JSON tree descriptions and turns them into variables and attached tasks for a component.
 * Validation comes first on each path, because the building helpers look up types and keys without
 * checking them again. Build then makes the variables before the tasks, so that task fields can
 * bind to them by name. A tree that loads without errors can still fail in Build, since the
 * contents of "fields" are read only there.
 */
#include "bt/ExternalBehaviorTree.h"

#include "bt/BehaviorTree.h"
#include "bt/TaskRegistry.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(bt::ExternalBehaviorTree, ExternalBehaviorTree)

namespace bt {

namespace {

// Bounds the recursion of ValidateTask, and so of BuildTask, which has no limit of its own. The
// root is depth 0, so depth 64 is still accepted and 65 is an error.
constexpr int kMaxDepth = 64;

void ValidateTask(const engine::Json& t, engine::ReadContext& c, int depth) {
  if (depth > kMaxDepth) return c.Error("tree nested too deep");
  if (!t.is_object()) return c.Error("a task must be an object");
  auto type = t.find("type");
  if (type == t.end() || !type->is_string()) return c.Error("a task needs a \"type\" text");
  const std::string name = type->get<std::string>();
  // A throwaway task, made to learn whether the type exists, whether it is a parent and how many
  // children it takes. Constructors of registered tasks therefore also run during validation, with
  // no owner attached.
  auto task = TaskRegistry::Create(name);
  if (!task) return c.Error("unknown task type \"" + name + "\"");
  auto children = t.find("children");
  if (children == t.end()) return;
  if (!children->is_array()) return c.Error("\"children\" must be a list");
  auto* parent = dynamic_cast<ParentTask*>(task.get());
  if (!parent) {
    if (!children->empty()) c.Error("task \"" + name + "\" takes no children");
    return;
  }
  // Doesn't return, so the children are still checked and their problems land in the same list.
  if (children->size() > parent->MaxChildren()) c.Error("task \"" + name + "\" takes one child");
  for (size_t i = 0; i < children->size(); ++i) {
    engine::ReadScope scope(c, "children[" + std::to_string(i) + "]");
    ValidateTask((*children)[i], c, depth + 1);
  }
}

std::unique_ptr<Task> BuildTask(const engine::Json& t, BehaviorTree& owner, TaskReadContext& c, int depth) {
  const std::string type = t["type"].get<std::string>();
  std::unique_ptr<Task> task = TaskRegistry::Create(type);
  std::string friendly = type;
  if (auto n = t.find("name"); n != t.end() && n->is_string()) friendly = n->get<std::string>();
  // Attached before its fields are read and before it joins its parent, so the owner and game
  // object are already set by then.
  task->Attach(&owner, owner.gameObject(), friendly);
  if (auto f = t.find("fields"); f != t.end()) {
    engine::ReadScope scope(c.engine, "fields");
    // A null reader means the type declares no fields. An empty "fields" object is then accepted
    // silently, and other content gives only a warning, which doesn't stop the build.
    if (const auto* reader = TaskRegistry::ReaderOf(type))
      (*reader)(*task, *f, c);
    else if (!f->empty())
      c.engine.Warning("task \"" + type + "\" has no fields");
  }
  if (auto children = t.find("children"); children != t.end() && children->is_array()) {
    auto* parent = static_cast<ParentTask*>(task.get());
    for (size_t i = 0; i < children->size(); ++i) {
      engine::ReadScope scope(c.engine, "children[" + std::to_string(i) + "]");
      parent->AddChild(BuildTask((*children)[i], owner, c, depth + 1));
    }
  }
  return task;
}

// The variables of a validated description, with their defaults.
std::vector<std::shared_ptr<SharedVariable>> DeclaredVariables(const engine::Json& tree, engine::ReadContext& rc) {
  std::vector<std::shared_ptr<SharedVariable>> out;
  if (auto vars = tree.find("variables"); vars != tree.end()) {
    for (const auto& v : *vars) {
      // Dereferenced below without a null check: this relies on Validate having refused unknown
      // types and entries lacking a name or type.
      const auto* make = TaskRegistry::VariableType(v["type"].get<std::string>());
      const engine::Json* value = v.contains("value") ? &v["value"] : nullptr;
      auto var = (*make)(value, rc);
      var->SetName(v["name"].get<std::string>());
      out.push_back(std::move(var));
    }
  }
  return out;
}

}  // namespace

std::vector<std::string> ExternalBehaviorTree::Validate(const engine::Json& tree, const std::string& fileName) {
  engine::ReadContext c(fileName);
  if (!tree.is_object()) {
    c.Error("a behaviour tree must be an object");
    return c.errors;
  }
  if (auto vars = tree.find("variables"); vars != tree.end()) {
    if (!vars->is_array()) {
      c.Error("\"variables\" must be a list");
    } else {
      for (size_t i = 0; i < vars->size(); ++i) {
        engine::ReadScope scope(c, "variables[" + std::to_string(i) + "]");
        const auto& v = (*vars)[i];
        if (!v.is_object() || !v.contains("name") || !v["name"].is_string() || !v.contains("type") ||
            !v["type"].is_string()) {
          c.Error("a variable needs a \"name\" and a \"type\" text");
          continue;
        }
        const auto* make = TaskRegistry::VariableType(v["type"].get<std::string>());
        if (!make) {
          c.Error("unknown variable type " + v["type"].dump());
          continue;
        }
        engine::ReadScope named(c, v["name"].get<std::string>());
        // The variable made from this value is dropped; the call is for the errors that reading
        // the default adds to c.
        const engine::Json* value = v.contains("value") ? &v["value"] : nullptr;
        (*make)(value, c);
      }
    }
  }
  auto root = tree.find("root");
  if (root == tree.end()) {
    c.Error("a behaviour tree needs a \"root\" task");
  } else {
    engine::ReadScope scope(c, "root");
    ValidateTask(*root, c, 0);
  }
  return c.errors;
}

std::shared_ptr<ExternalBehaviorTree> ExternalBehaviorTree::FromJson(const engine::Json& tree,
                                                                     const std::string& name, std::string& error) {
  const auto problems = Validate(tree, name);
  if (!problems.empty()) {
    error = problems.front();
    // Joins the problems one per line, so the caller sees them all and not just the first.
    for (size_t i = 1; i < problems.size(); ++i) error += "\n" + problems[i];
    return nullptr;
  }
  auto asset = std::make_shared<ExternalBehaviorTree>();
  asset->set_name(name);
  asset->tree.json = tree;
  return asset;
}

std::shared_ptr<ExternalBehaviorTree> ExternalBehaviorTree::Load(const std::filesystem::path& file,
                                                                 std::string& error) {
  auto read = engine::JsonFile::Read(file);
  if (!read) {
    error = read.error;
    return nullptr;
  }
  return FromJson(*read.value, file.filename().string(), error);
}

std::vector<std::shared_ptr<SharedVariable>> ExternalBehaviorTree::MakeVariables() const {
  // Checked again although FromJson did so: tree is a public, serialized field that can be filled
  // without passing through FromJson.
  if (!Validate(tree.json, name()).empty()) return {};
  engine::ReadContext rc(name());
  return DeclaredVariables(tree.json, rc);
}

ExternalBehaviorTree::Instance ExternalBehaviorTree::Build(BehaviorTree& owner, std::vector<std::string>& errors) const {
  Instance out;
  const auto problems = Validate(tree.json, name());
  if (!problems.empty()) {
    errors.insert(errors.end(), problems.begin(), problems.end());
    return out;
  }
  engine::ReadContext rc(name());
  out.variables = DeclaredVariables(tree.json, rc);
  // Looks a variable up for fields that name one. The handle then shares the very object in
  // out.variables, so a change made by one task is seen by the others. Names aren't checked for
  // duplicates; of two variables called "speed", the first declared is the one bound.
  TaskReadContext c{rc, [&out](const std::string& n) -> std::shared_ptr<SharedVariable> {
                      for (auto& v : out.variables)
                        if (v->Name() == n) return v;
                      return nullptr;
                    }};
  {
    engine::ReadScope scope(rc, "root");
    out.root = BuildTask(tree.json["root"], owner, c, 0);
  }
  errors.insert(errors.end(), rc.errors.begin(), rc.errors.end());
  // One field error discards the whole task tree, so no component runs a half-configured one. The
  // variables stay in the result, so callers must test root to tell whether the build succeeded.
  if (!rc.errors.empty()) out.root.reset();
  return out;
}

}  // namespace bt
