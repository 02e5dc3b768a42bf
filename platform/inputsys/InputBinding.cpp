#include "inputsys/InputBinding.h"

#include "inputsys/InputControl.h"

namespace inputsys {

std::vector<std::string> SplitGroups(std::string_view groups) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start <= groups.size()) {
    const size_t end = groups.find(';', start);
    const std::string_view part = groups.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (!part.empty()) out.emplace_back(part);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return out;
}

InputBinding::InputBinding(std::string p, std::string a, std::string g, std::string proc, std::string inter,
                           std::string n)
    : name(std::move(n)), path(std::move(p)), interactions(std::move(inter)), processors(std::move(proc)),
      groups(std::move(g)), action(std::move(a)) {}

std::vector<std::string> InputBinding::groupList() const { return SplitGroups(groups); }

bool InputBinding::InGroup(std::string_view group) const {
  for (const std::string& g : groupList())
    if (NamesEqual(g, group)) return true;
  return false;
}

InputBinding InputBinding::MaskByGroup(std::string group) {
  InputBinding b;
  b.groups = std::move(group);
  return b;
}

InputBinding InputBinding::MaskByGroups(const std::vector<std::string>& groups) {
  InputBinding b;
  for (const std::string& g : groups) b.groups += (b.groups.empty() ? "" : ";") + g;
  return b;
}

bool InputBinding::Matches(const InputBinding& b) const {
  if (!id.empty() && id != b.id) return false;
  if (!name.empty() && !NamesEqual(name, b.name)) return false;
  if (!path.empty() && path != b.effectivePath() && path != b.path) return false;
  if (!action.empty() && !NamesEqual(action, b.action)) return false;
  if (!groups.empty()) {
    bool any = false;
    for (const std::string& g : groupList()) any |= b.InGroup(g);
    if (!any) return false;
  }
  return true;
}

std::string InputBinding::ToString() const {
  std::string s = action.empty() ? std::string{} : action + ":";
  s += effectivePath();
  if (!groups.empty()) s += "[" + groups + "]";
  return s;
}

}  // namespace inputsys
