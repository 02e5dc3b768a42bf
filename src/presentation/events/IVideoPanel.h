#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/video/VideoClip.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace orvane {

// What the event video presenter plays on: the HUD's video panel implements it.
class IVideoPanel {
public:
    enum State : int32_t { Idle = 0, Started = 1, Playing = 2 };

    virtual ~IVideoPanel() = default;

    // The panel component's enabled flag.
    virtual void SetEnabled(bool enabled) = 0;
    // 0 idle, 1 started, 2 playing.
    virtual int32_t PlayState() const = 0;
    virtual void Play(const engine::Ref<engine::VideoClip>& clip, bool loop, float speed,
                      std::optional<engine::Vector3> position, std::optional<std::pair<int32_t, int32_t>> size) = 0;
    // Back to idle from any state.
    virtual void Stop() = 0;
};

}  // namespace orvane
