#pragma once

#include "engine/core/MonoBehaviour.h"
#include "rx/ReactiveProperty.h"

namespace orvane {

// The space key as a reactive flag: true only in the frame the key went down.
class SpaceKeyInput : public engine::MonoBehaviour {
public:
    rx::ReactiveProperty<bool> Pressed{false};

protected:
    void Update() override;
    // The flag ends with the component: its subscribers are completed.
    void OnDestroy() override { Pressed.Dispose(); }
};

}  // namespace orvane
