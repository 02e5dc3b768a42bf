#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace inputsys::detail {

// One entry of a processor or interaction list: "scale(factor=2)".
struct NameAndParameters {
  std::string name;
  std::vector<std::pair<std::string, std::string>> parameters;
  // The parameter as a float (invariant culture); fallback when absent or not a number.
  float GetFloat(std::string_view key, float fallback) const;
  bool GetBool(std::string_view key, bool fallback) const;
};

// "a(x=1,y=2),b" -> [{a, {x:1, y:2}}, {b}]. Blank entries are dropped.
std::vector<NameAndParameters> ParseNameAndParameterList(std::string_view text);

}  // namespace inputsys::detail
