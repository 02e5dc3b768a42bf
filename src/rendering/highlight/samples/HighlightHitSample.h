#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace orvane {

// A click on an object with a HighlightEffect plays the clip at the hit point and flashes the
// effect there.
class HighlightHitSample : public engine::MonoBehaviour {
public:
    engine::Ref<engine::AudioClip> hitSound;

    void Update() override;
};

}  // namespace orvane
