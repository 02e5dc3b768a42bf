#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "ui/Button.h"

#include <string>
#include <vector>

namespace engine {
class Behaviour;
template <class T>
class Fields;
}  // namespace engine

namespace ui {
class Graphic;
class TMP_Text;
}  // namespace ui

namespace orvane {

// The button of the menus: recolours its graphics when it becomes the current item, switches a set
// of behaviours together (the options screen enables the row under the cursor this way) and sets,
// tints or fades its label. Menu cursors highlight it; with FollowSelection it also follows its
// own selection state.
class CursorTargetHighlight : public ui::Button {
public:
    // May be empty.
    engine::Ref<ui::TMP_Text> Label;
    std::vector<engine::Ref<ui::Graphic>> Graphics;
    engine::Color NormalColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color HighlightColor{1.0f, 1.0f, 1.0f, 1.0f};
    std::vector<engine::Ref<engine::Behaviour>> Behaviours;
    bool FollowSelection = false;

    // Every graphic of the list takes the highlight colour (OnSelect) or the normal colour (OnDeselect).
    void OnSelect();
    void OnDeselect();
    void SetBehavioursEnabled(bool enabled);
    // False, and nothing done, without a label.
    bool SetLabelColor(const engine::Color& color);
    // Fades the label's colour to the colour over the seconds; nothing without a label.
    void TweenLabelColor(const engine::Color& color, float seconds);
    void SetLabelText(const std::string& text);
    // The colour of the button's target graphic, at once or tweened (its running tweens killed
    // first); nothing without one.
    void SetColor(const engine::Color& color);
    void FadeToColor(const engine::Color& color, float seconds);

    // The selection hooks; they highlight only with FollowSelection.
    void OnEnable() override;
    void OnSelect(ui::BaseEventData& eventData) override;
    void OnDeselect(ui::BaseEventData& eventData) override;

    static void DescribeFields(engine::Fields<CursorTargetHighlight>& f);

private:
    void Paint(const engine::Color& color);
};

}  // namespace orvane
