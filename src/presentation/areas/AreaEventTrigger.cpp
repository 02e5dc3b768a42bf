#include "presentation/areas/AreaEventTrigger.h"

#include "foundation/state/GameState.h"

#include <algorithm>

namespace orvane {

namespace {

bool Counted(const std::string& flag) { return GameState::Flags.GetCount(flag, false) != 0; }

bool AnyCounted(const std::vector<std::string>& flags) { return std::any_of(flags.begin(), flags.end(), Counted); }

bool AllCounted(const std::vector<std::string>& flags) { return std::all_of(flags.begin(), flags.end(), Counted); }

}  // namespace

bool AreaEventTrigger::IsAvailable() const {
    if (!AllCounted(AllOfFlags) || !AllCounted(AllOfFlags2)) return false;
    if (AnyOfFlags.empty()) return true;
    return std::any_of(AnyOfFlags.begin(), AnyOfFlags.end(),
                       [](const std::string& flag) { return GameState::Flags.GetCount(flag, false) > 0; });
}

bool AreaEventTrigger::IsClear() const {
    // The any-of walk covers the any-of list itself, whatever the length of the list after it.
    return !AnyCounted(NoneOfFlags) && !AnyCounted(NoneOfFlags2) && !AnyCounted(AnyOfFlags);
}

}  // namespace orvane
