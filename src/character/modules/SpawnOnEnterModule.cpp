/*
 * Handles two inputs of a state: relay event 3 plays a sound at the owner, and tick 1 adds the
 * last hit's value to the body gauge. When that fills the gauge, the partner's depletion is
 * stopped first and the owner then receives the command.
 */
#include "character/modules/SpawnOnEnterModule.h"

#include "foundation/hits/CharacterExtraData.h"
#include "character/machine/CharacterStateSupport.h"
#include "foundation/character/EventRecordC.h"
#include "foundation/core/numeric/IRangeFlags.h"

#include "engine/core/Exceptions.h"

#include <memory>

namespace orvane {

void SpawnOnEnterModule::OnSignal() {
    const std::shared_ptr<CharacterExtraData>& lastHit = Owner->ExtraData();
    if (!lastHit) throw engine::NullReferenceException("SpawnOnEnterModule: the owner has no hit record.");
    IIntRange* gauge = Status->BodyGauge.get();
    if (!gauge) throw engine::NullReferenceException("SpawnOnEnterModule: the status has no body gauge.");
    gauge->Add(lastHit->LastParamB);
    // The top test belongs to a second interface, so the gauge object must implement both
    // IIntRange and IRangeFlags.
    const auto* flags = dynamic_cast<const IRangeFlags*>(gauge);
    if (!flags) throw engine::NullReferenceException("SpawnOnEnterModule: the body gauge has no range flags.");
    // Tested after the add, so the hit that completes the gauge triggers the command on the same
    // signal.
    if (!flags->IsAtTop()) return;
    Partner->StopDepletion();
    Owner->ReceiveCommand(GaugeFullCommand);
}

void SpawnOnEnterModule::OnSoundCue(const EventRecordC& cue) { CharacterStateSupport::PlayCueSound(*Owner, cue, "SpawnOnEnterModule"); }

void SpawnOnEnterModule::OnRelayEvent3(const std::any& payload) {
    if (const auto* cue = std::any_cast<std::shared_ptr<EventRecordC>>(&payload); cue && *cue) OnSoundCue(**cue);
}

}  // namespace orvane
