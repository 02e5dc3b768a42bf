#pragma once

#include "boot/settings/SystemSettingsModel.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "ui/UnityEvent.h"

namespace engine {
template <class T>
class Fields;
}  // namespace engine

namespace orvane {

class CursorTargetHighlight;

// The base of the options rows that switch one setting on or off with two buttons. While enabled
// (the options screen's cursor enables the row under it) the row takes the navigation's started
// press, left for on and right for off, and the clicks of its two buttons; each writes the setting
// at once and shows which button holds the current value.
class OnOffOptionRow : public engine::MonoBehaviour {
public:
    engine::Ref<CursorTargetHighlight> OnButton;
    engine::Ref<CursorTargetHighlight> OffButton;

    void Activate();
    void Deactivate();
    // The horizontal component of the navigation value: below 0 is on, above 0 off, 0 nothing.
    void OnNavigate(float x);
    void SelectOn();
    void SelectOff();
    // Shows the model's value.
    virtual void Refresh();
    // Shows the value on the buttons without writing it (the options screen's refresh).
    void ShowValue(bool on) { Show(on); }

    void OnEnable() override { Activate(); }
    void OnDisable() override { Deactivate(); }

    static void DescribeFields(engine::Fields<OnOffOptionRow>& f);

protected:
    // The setting the row edits.
    virtual SystemSettingsModel::BoolProperty& Setting() const = 0;
    // Shows the value on the buttons.
    virtual void Show(bool on) = 0;
    // After a press of the navigation has written the value.
    virtual void Navigated(bool /*on*/) {}
    // Shows and writes the value.
    void Choose(bool on);

private:
    ui::UnityEvent<>::ListenerId onListener_ = 0;
    ui::UnityEvent<>::ListenerId offListener_ = 0;
};

// The colours of the on/off labels: the current value's label highlighted, the other dimmed.
struct OnOffLabelColors {
    static constexpr engine::Color Highlighted{52.0f / 255.0f, 134.0f / 255.0f, 192.0f / 255.0f, 1.0f};
    static constexpr engine::Color Dimmed{17.0f / 255.0f, 17.0f / 255.0f, 17.0f / 255.0f, 1.0f};
    // Paints the first button's label highlighted and the second's dimmed; a button or label that
    // is missing is skipped.
    static void Paint(const engine::Ref<CursorTargetHighlight>& current,
                      const engine::Ref<CursorTargetHighlight>& other);
};

}  // namespace orvane
