#pragma once

#include "character/StateModule.h"

#include "engine/core/Ref.h"

namespace orvane {

class CharacterBase;

// Plays the sound cues of the state's animation at the owner, whatever animator state they belong to.
class SoundCueModule : public StateModule {
public:
    explicit SoundCueModule(engine::Ref<CharacterBase> owner) : owner_(std::move(owner)) {}

    // A sound cue (a std::shared_ptr<EventRecordC>); any other payload is ignored.
    void OnRelayEvent3(const std::any& payload) override;

private:
    engine::Ref<CharacterBase> owner_;
};

}  // namespace orvane
