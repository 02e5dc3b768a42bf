/*
 * Turns a state index into its name; negatives are rejected before the unsigned comparison, and 4
 * throws too.
 */
#include "boot/GameFlowState.h"

#include <stdexcept>
#include <string>

namespace orvane {

std::string_view GameFlowStateNames::NameAt(int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= Names.size())
        throw std::out_of_range("GameFlowState: no state " + std::to_string(index));
    return Names[static_cast<std::size_t>(index)];
}

}  // namespace orvane
