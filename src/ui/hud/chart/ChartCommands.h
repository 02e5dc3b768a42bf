#pragma once

#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class Fields;
}

namespace orvane {

class ChartModel;
class ChartView;

// Binds the HUD's chart model to a chart view and pushes the model's state into it: Bind when the
// component starts, then ShowAndFocus then and whenever the chart is shown again.
class ChartCommands : public engine::MonoBehaviour {
public:
    static constexpr const char* NoModelLog = "ChartCommands: the HUD has no chart model yet";

    std::shared_ptr<ChartModel> model;
    engine::Ref<ChartView> view;

    // The holder's model, then the view's node data.
    void Bind();
    // States, nodes and route into the view.
    void Show();
    // Show, then the current location's row scrolled to the middle.
    void ShowAndFocus();
    // Unit states, then the current location, of the HUD's model.
    static void RefreshModel();

    static void DescribeFields(engine::Fields<ChartCommands>& f);

protected:
    void Start() override;
    void OnEnable() override;

private:
    // False (with a warning) without the HUD's model or without a view.
    bool TakeModel();

    bool bound_ = false;
};

}  // namespace orvane
