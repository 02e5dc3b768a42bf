#pragma once

#include "engine/core/Ref.h"

#include <memory>

namespace orvane {

class CharacterComponent;
class CharacterStatus;

// What the status presentation components read of the body the player plays now.
class ActiveBodyStatus {
public:
    // The character component of the status registry's active body; none without a registry, an
    // active body or a component on it.
    static engine::Ref<CharacterComponent> Component();
    // The active body's status record in the registry; null when there is none.
    static std::shared_ptr<CharacterStatus> Record();
    // The record's health maximum and current health.
    static float Maximum(const CharacterStatus& status);
    static float Current(const CharacterStatus& status);
    // The text logged when the active body has no status record.
    static constexpr const char* MissingRecordLog = "{0}: the active body has no status record";
};

}  // namespace orvane
