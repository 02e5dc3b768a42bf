#pragma once

#include "engine/core/MonoBehaviour.h"
#include "rx/ReactiveProperty.h"

#include <memory>

namespace orvane {

// The HUD's quest tracker view: the value it shows and a flag passed to it, and a target flag of
// its own.
class QuestTrackerView : public engine::MonoBehaviour {
public:
    rx::ReactiveProperty<std::shared_ptr<void>> Value;
    rx::ReactiveProperty<bool> Flag;
    bool TargetFlag = false;
};

}  // namespace orvane
