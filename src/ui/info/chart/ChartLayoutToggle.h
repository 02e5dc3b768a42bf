#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "inputsys/InputAction.h"

namespace engine {
template <class T>
class Fields;
}  // namespace engine

namespace orvane {

class AnimatedScrollList;
class ChartScreen;
class MenuCloseListener;

// Switches the chart page between its layouts: the submit input collapses it (the secondary and
// page-step actions off, cancel expands it again instead of closing the menu); expanded is the
// normal menu input.
class ChartLayoutToggle : public engine::MonoBehaviour {
public:
    using CallbackContext = inputsys::InputAction::CallbackContext;

    engine::Ref<MenuCloseListener> CloseListener;
    // Works only in the expanded layout.
    engine::Ref<engine::Behaviour> ExpandedInput;
    engine::Ref<ChartScreen> Screen;
    engine::Ref<AnimatedScrollList> Carousel;

    void Collapse(const CallbackContext& context);
    void Expand(const CallbackContext& context);
    bool Collapsed() const { return collapsed_; }

    static void DescribeFields(engine::Fields<ChartLayoutToggle>& f);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool collapsed_ = false;
};

}  // namespace orvane
