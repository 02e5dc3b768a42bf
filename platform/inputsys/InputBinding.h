#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace inputsys {

// One binding of an action: a control path (or a composite and its parts), with interactions,
// processors and the control-scheme groups it belongs to (';'-separated). Overrides replace the
// authored path, interactions or processors without changing them; an empty override path binds nothing.
struct InputBinding {
  std::string name;
  std::string id;
  std::string path;
  std::string interactions;
  std::string processors;
  std::string groups;
  std::string action;
  bool isComposite = false;
  bool isPartOfComposite = false;
  std::optional<std::string> overridePath;
  std::optional<std::string> overrideInteractions;
  std::optional<std::string> overrideProcessors;

  InputBinding() = default;
  explicit InputBinding(std::string path, std::string action = {}, std::string groups = {},
                        std::string processors = {}, std::string interactions = {}, std::string name = {});

  const std::string& effectivePath() const { return overridePath ? *overridePath : path; }
  const std::string& effectiveInteractions() const { return overrideInteractions ? *overrideInteractions : interactions; }
  const std::string& effectiveProcessors() const { return overrideProcessors ? *overrideProcessors : processors; }
  bool hasOverrides() const { return overridePath || overrideInteractions || overrideProcessors; }
  void RemoveOverrides() {
    overridePath.reset();
    overrideInteractions.reset();
    overrideProcessors.reset();
  }
  // The groups split on ';' (empty parts dropped).
  std::vector<std::string> groupList() const;
  // True when one of the binding's groups equals the text, ignoring case.
  bool InGroup(std::string_view group) const;

  // A mask: bindings whose fields equal each set field of the mask match it. The mask's groups
  // match a binding that is in any of them.
  static InputBinding MaskByGroup(std::string group);
  static InputBinding MaskByGroups(const std::vector<std::string>& groups);
  bool Matches(const InputBinding& binding) const;

  std::string ToString() const;
};

// "a;b" -> {"a", "b"}.
std::vector<std::string> SplitGroups(std::string_view groups);

}  // namespace inputsys
