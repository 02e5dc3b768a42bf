#pragma once

#include "character/status/StateFlagTimer.h"
#include "character/modules/StateModule.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/character/CharacterComponent.h"

#include "engine/core/Ref.h"

#include <any>
#include <cstdint>
#include <utility>

namespace orvane {

class EventRecordC;

// Plays every sound cue of its state's animations, and on the gauge signal (the hub's signal A)
// fills the owner's body gauge by the ParamB of the last hit the owner took; a full gauge stops the
// state timer's depletion and sends the owner command 51.
class SpawnOnEnterModule : public StateModule {
public:
    static constexpr int32_t GaugeFullCommand = 51;

    SpawnOnEnterModule(engine::Ref<CharacterBase> owner, engine::Ref<CharacterComponent> status,
                       engine::Ref<StateFlagTimer> partner)
        : Owner(std::move(owner)), Status(std::move(status)), Partner(std::move(partner)) {}

    engine::Ref<CharacterBase> Owner;
    engine::Ref<CharacterComponent> Status;
    engine::Ref<StateFlagTimer> Partner;

    void OnSignal();
    void OnSoundCue(const EventRecordC& cue);

    void OnRelayEvent3(const std::any& payload) override;
    void OnRelayTick1() override { OnSignal(); }
};

}  // namespace orvane
