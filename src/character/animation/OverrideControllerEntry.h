#pragma once

#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

#include <cstdint>

namespace orvane {

// A controller source of a character kind: the controller played normally and the one played
// while the body is taken over. Kinds 22 and 23 stand for the type ranges 1..10 and 11..14.
struct OverrideControllerEntry {
    engine::Ref<engine::RuntimeAnimatorController> PrimaryController;
    engine::Ref<engine::RuntimeAnimatorController> AlternateController;
    int32_t Kind = 0;

    static constexpr int32_t LowTypesKind = 22;
    static constexpr int32_t HighTypesKind = 23;

    static void DescribeFields(engine::Fields<OverrideControllerEntry>& f) {
        f("PrimaryController", &OverrideControllerEntry::PrimaryController)(
            "AlternateController", &OverrideControllerEntry::AlternateController)("Kind", &OverrideControllerEntry::Kind);
    }
};

}  // namespace orvane
