/*
 * Maps the type names used in tree assets to factories for tasks and shared variables, and to
 * readers for task fields. The public functions reach the maps through registry(), which enters
 * the built-in types before handing them out. A later registration under a built-in name thus
 * replaces it, whenever it happens.
 */
#include "bt/TaskRegistry.h"

#include "bt/Composites.h"

namespace bt {

namespace {
struct Entry {
  TaskRegistry::Factory factory;
  // Empty for a task without settable fields; ReaderOf reports that as null.
  TaskRegistry::FieldReader reader;
};
struct Registry {
  std::unordered_map<std::string, Entry> tasks;
  std::unordered_map<std::string, TaskRegistry::VariableFactory> variables;
};

Registry& BuildRegistry();

Registry& registry() {
  static Registry& r = BuildRegistry();
  return r;
}

// The kit's own tasks and variable types, registered on first use.
Registry& BuildRegistry() {
  // Static, so the returned reference stays valid and the lambda can use r without capturing it.
  // Entries are written to r directly: calling TaskRegistry::Add here would re-enter registry()
  // while its own static is being initialised.
  static Registry r;
  auto add = [](const std::string& name, TaskRegistry::Factory f, TaskRegistry::FieldReader reader = {}) {
    r.tasks[name] = Entry{std::move(f), std::move(reader)};
  };
  add("Sequence", [] { return std::make_unique<Sequence>(); });
  add("Selector", [] { return std::make_unique<Selector>(); });
  add("Parallel", [] { return std::make_unique<Parallel>(); });
  add("Inverter", [] { return std::make_unique<Inverter>(); });
  add("UntilSuccess", [] { return std::make_unique<UntilSuccess>(); });
  add("UntilFailure", [] { return std::make_unique<UntilFailure>(); });
  // Shared because std::function needs a copyable callable; the reader stored below keeps the
  // field table alive.
  auto repeaterFields = std::make_shared<TaskFields<Repeater>>();
  (*repeaterFields)("count", &Repeater::count)("repeatForever", &Repeater::repeatForever)(
      "endOnFailure", &Repeater::endOnFailure);
  add("Repeater", [] { return std::make_unique<Repeater>(); },
      [repeaterFields](Task& t, const engine::Json& j, TaskReadContext& c) {
        repeaterFields->Read(static_cast<Repeater&>(t), j, c);
      });
  r.variables["Float"] = TaskRegistry::VariableFactoryOf<float>();
  r.variables["Int"] = TaskRegistry::VariableFactoryOf<int>();
  r.variables["Bool"] = TaskRegistry::VariableFactoryOf<bool>();
  r.variables["String"] = TaskRegistry::VariableFactoryOf<std::string>();
  r.variables["Vector3"] = TaskRegistry::VariableFactoryOf<engine::Vector3>();
  r.variables["GameObject"] = TaskRegistry::VariableFactoryOf<engine::Ref<engine::GameObject>>();
  r.variables["Transform"] = TaskRegistry::VariableFactoryOf<engine::Ref<engine::Transform>>();
  return r;
}
}  // namespace

void TaskRegistry::Add(const std::string& name, Factory factory, FieldReader reader) {
  // Replaces factory and reader together, so a new factory is never paired with the old type's
  // reader, whose cast would not fit.
  registry().tasks[name] = Entry{std::move(factory), std::move(reader)};
}

void TaskRegistry::AddVariableType(const std::string& name, VariableFactory factory) {
  registry().variables[name] = std::move(factory);
}

bool TaskRegistry::Has(std::string_view name) { return registry().tasks.contains(std::string(name)); }

std::unique_ptr<Task> TaskRegistry::Create(std::string_view name) {
  auto it = registry().tasks.find(std::string(name));
  return it == registry().tasks.end() ? nullptr : it->second.factory();
}

const TaskRegistry::FieldReader* TaskRegistry::ReaderOf(std::string_view name) {
  auto it = registry().tasks.find(std::string(name));
  // Null for an unknown name as well as for a missing reader. The pointer leads into the map,
  // where adding other names doesn't move it.
  return it == registry().tasks.end() || !it->second.reader ? nullptr : &it->second.reader;
}

const TaskRegistry::VariableFactory* TaskRegistry::VariableType(std::string_view name) {
  auto it = registry().variables.find(std::string(name));
  // Validate reports a null result as an unknown variable type.
  return it == registry().variables.end() ? nullptr : &it->second;
}

}  // namespace bt
