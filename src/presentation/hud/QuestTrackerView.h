#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/serialization/Fields.h"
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

    static void DescribeFields(engine::Fields<QuestTrackerView>& f) { f("TargetFlag", &QuestTrackerView::TargetFlag); }
};

}  // namespace orvane
