#pragma once

#include "foundation/scripting/BacklogRequest.h"

#include <optional>
#include <string>

namespace orvane {

// What a choice row carries and the choice step answers once the player has picked one: the label
// to jump to and the row's line for the backlog. Empty when nothing was picked.
struct ChoicePayload {
    std::optional<std::string> Label;
    std::optional<BacklogRequest> Request;
};

}  // namespace orvane
