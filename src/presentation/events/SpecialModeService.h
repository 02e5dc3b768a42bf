#pragma once

#include "foundation/scripting/IEventService584.h"
#include "foundation/scripting/IEventServiceLifecycle.h"

#include <cstdint>

namespace orvane {

// Sets the game state's special mode for event scripts; its lifecycle hooks do nothing.
class SpecialModeService : public IEventService584, public IEventServiceLifecycle {
public:
    // GameState::SpecialModeId = mode (GameState::NoSpecialMode means none).
    void SetSpecialMode(int32_t mode) override;

    void Initialize() override {}
    void OnScriptStart(const engine::Ref<EventScriptAsset>&, bool) override {}
    void OnScriptEnd(bool) override {}
    void OnPlayModeChanged(PlayMode) override {}
};

}  // namespace orvane
