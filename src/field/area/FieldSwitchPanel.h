#pragma once

#include "engine/core/MonoBehaviour.h"
#include "rx/ReactiveProperty.h"

namespace orvane {

// Seven on/off switches that scene content observes, and the day-cycle advance the map controller
// uses through the map-graph provider. The switches start off and are not saved.
class FieldSwitchPanel : public engine::MonoBehaviour {
public:
    rx::ReactiveProperty<bool> Switch1{false};
    rx::ReactiveProperty<bool> Switch2{false};
    rx::ReactiveProperty<bool> Switch3{false};
    rx::ReactiveProperty<bool> Switch4{false};
    rx::ReactiveProperty<bool> Switch5{false};
    rx::ReactiveProperty<bool> Switch6{false};
    rx::ReactiveProperty<bool> Switch7{false};

    // The scene content's inputs; setting a switch to its value notifies nobody.
    void SetSwitch1(bool value) { Switch1.SetValue(value); }
    void SetSwitch2(bool value) { Switch2.SetValue(value); }
    void SetSwitch3(bool value) { Switch3.SetValue(value); }
    void SetSwitch4(bool value) { Switch4.SetValue(value); }
    void SetSwitch5(bool value) { Switch5.SetValue(value); }
    void SetSwitch6(bool value) { Switch6.SetValue(value); }
    void SetSwitch7(bool value) { Switch7.SetValue(value); }

    const rx::IReadOnlyReactiveProperty<bool>& GetSwitch1() const { return Switch1; }
    const rx::IReadOnlyReactiveProperty<bool>& GetSwitch2() const { return Switch2; }
    const rx::IReadOnlyReactiveProperty<bool>& GetSwitch3() const { return Switch3; }
    const rx::IReadOnlyReactiveProperty<bool>& GetSwitch4() const { return Switch4; }
    const rx::IReadOnlyReactiveProperty<bool>& GetSwitch5() const { return Switch5; }
    const rx::IReadOnlyReactiveProperty<bool>& GetSwitch6() const { return Switch6; }
    const rx::IReadOnlyReactiveProperty<bool>& GetSwitch7() const { return Switch7; }

    // Advances the day cycle (which refuses during a quest).
    void AdvanceCycle();
};

}  // namespace orvane
