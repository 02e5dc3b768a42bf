/*
 * Plays relay event 3 payloads as sounds at the owner; a payload of another type or a null cue is
 * skipped without an exception.
 */
#include "character/modules/SoundCueModule.h"

#include "character/machine/CharacterStateSupport.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/character/EventRecordC.h"

#include <memory>

namespace orvane {

void SoundCueModule::OnRelayEvent3(const std::any& payload) {
    if (const auto* cue = std::any_cast<std::shared_ptr<EventRecordC>>(&payload); cue && *cue)
        CharacterStateSupport::PlayCueSound(*owner_, **cue, "SoundCueModule");
}

}  // namespace orvane
