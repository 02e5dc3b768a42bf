/*
 * Enables a target behaviour once its flag has a total of at least 1.
 */
#include "ui/info/widgets/FlagGatedBehaviour.h"

#include "foundation/state/GameState.h"

#include "engine/serialization/Fields.h"

namespace orvane {

void FlagGatedBehaviour::Apply() const {
    // An empty flag name or an unset target makes the call do nothing.
    if (FlagName.empty() || !Target) return;
    if (GameState::Flags.GetTotal(FlagName) >= 1) Target->set_enabled(true);
}

void FlagGatedBehaviour::DescribeFields(engine::Fields<FlagGatedBehaviour>& f) {
    f("FlagName", &FlagGatedBehaviour::FlagName)("Target", &FlagGatedBehaviour::Target);
}

}  // namespace orvane
