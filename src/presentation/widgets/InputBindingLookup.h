#pragma once

#include "presentation/widgets/GlyphImage.h"

#include <cstdint>
#include <string>

namespace inputsys {
class InputAction;
}  // namespace inputsys

namespace orvane {

// The glyph of one gameplay action, named by its kind: a row of the key configuration screen and
// the hints that show an action's button. The action is looked up in the input hub's wrapper on
// every call, so a wrapper made after the component still resolves.
class InputBindingLookup : public GlyphImage {
public:
    // The kinds' names are the actions' names in the input asset; Unused has no action.
    enum class ActionKind : int32_t {
        Move = 0,
        Hold = 1,
        Attack = 2,
        StrongAttack = 3,
        Unused = 4,
        Modifier = 5,
        Dodge = 6,
        Jump = 7,
        Switch = 8,
        Interact = 9,
        Menu = 10,
    };

    ActionKind Kind = ActionKind::Move;

    // The gameplay action of the kind; none for Unused, kinds outside the table, or before the input
    // hub has its wrapper.
    static inputsys::InputAction* GetAction(ActionKind kind);
    // The kind's name; the number for a kind outside the table.
    static std::string KindName(ActionKind kind);
    std::string KindName() const { return KindName(Kind); }

    // The action's keyboard and mouse controls; none without an action.
    Controls GetPcControls() override;
    // None without an action. A keyboard or mouse sets KeyboardMouse and gives none (the caller
    // takes GetPcControls); another device gives the action's controls on exactly that device.
    Controls GetControlsFor(inputsys::InputDevice* device) override;
    // Move shows the stick picture of the key's device; the other kinds the key's glyph.
    void ShowGlyph(const inputsys::InputControl* key) override;

    // The row's refresh for a device.
    void HandleDevice(inputsys::InputDevice* device) override { ShowControlsFor(device); }
    const inputsys::InputControl* GetKey() override;

    static void DescribeFields(engine::Fields<InputBindingLookup>& f);
};

}  // namespace orvane
