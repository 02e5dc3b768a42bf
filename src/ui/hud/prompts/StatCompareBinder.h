#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/hud/prompts/BodyStatusPanel.h"

#include <memory>

namespace orvane {

class BodyStatusPanel;
class StatCompareModel;

// Hands the comparison's target, lines and total to the body status panel.
class StatCompareBinder : public engine::MonoBehaviour {
public:
    std::shared_ptr<StatCompareModel> model;
    engine::Ref<BodyStatusPanel> panel;

    // Subscribes the model of the registered prompt hub; false (nothing bound) without one.
    bool Bind();

    static void DescribeFields(engine::Fields<StatCompareBinder>& f) { f("panel", &StatCompareBinder::panel); }

protected:
    void Start() override { Bind(); }
};

}  // namespace orvane
