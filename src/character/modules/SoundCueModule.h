#pragma once

#include "character/modules/StateModule.h"

#include "engine/core/Ref.h"

#include <any>
#include <utility>

namespace orvane {

class CharacterBase;

// Plays every sound cue of the state's animations at the owner (for states without a hit module,
// which would play them otherwise).
class SoundCueModule : public StateModule {
public:
    explicit SoundCueModule(engine::Ref<CharacterBase> owner) : owner_(std::move(owner)) {}

    void OnRelayEvent3(const std::any& payload) override;

private:
    engine::Ref<CharacterBase> owner_;
};

}  // namespace orvane
