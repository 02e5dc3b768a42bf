#pragma once
// The settings the options screens change, as the summary prints them: the six volumes, the extra
// level, the message speed, the two switches, and the keyboard keys of the rebindable actions.
#include <string>
#include <vector>

namespace runner {

std::vector<std::string> SettingsLines();

}  // namespace runner
