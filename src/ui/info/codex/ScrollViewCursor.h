#pragma once

#include "presentation/focus/MenuCursorBase.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "ui/ScrollRect.h"

namespace engine {
template <class T>
class Fields;
}  // namespace engine

namespace orvane {

// The cursor of a page with nothing to select but a long content: while the navigation input is
// held the scroll view glides up or down, and opening the page shows the top of the content.
class ScrollViewCursor : public MenuCursorBase {
public:
    engine::Ref<ui::ScrollRect> ScrollView;
    float Rate = 5.0f;
    // Normalized distance of the target per unit of input.
    float Step = 0.1f;

    const engine::Vector2& TargetPosition() const { return targetPosition_; }
    float Input() const { return input_; }

    // The base binding, then the view at the top.
    void BindInput() override;
    // Scrolls while the input is held; never selects an item.
    void UpdateSelection() override;
    void OnNavigateStarted(const CallbackContext& context) override;
    void OnNavigateCanceled(const CallbackContext& context) override;
    // Starts scrolling with the input's vertical component (what the navigation start does).
    void Hold(float input);
    void Release() { SetFollowing(false); }
    // One frame: the position moves towards position + step x input by frame time x rate (at
    // most the whole way). The view's own movement rules keep it within the content.
    void Scroll();

    static void DescribeFields(engine::Fields<ScrollViewCursor>& f);

private:
    engine::Vector2 targetPosition_{0.0f, 0.0f};
    float input_ = 0.0f;
};

}  // namespace orvane
