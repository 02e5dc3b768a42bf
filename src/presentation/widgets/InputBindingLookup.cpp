/*
 * Finds the controls bound to one gameplay action and hands them to the glyph base class. For a
 * gamepad the base class takes the list from GetControlsFor; for a keyboard or mouse that method
 * only raises KeyboardMouse, and the base class then asks GetPcControls. Both filter the same
 * action's controls by device, and the first one left supplies the glyph.
 */
#include "presentation/widgets/InputBindingLookup.h"

#include "input/GlyphProviderRegistry.h"
#include "input/IGameInputActions.h"
#include "input/InputHub.h"

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "inputsys/InputAction.h"
#include "inputsys/InputControl.h"
#include "inputsys/Keyboard.h"
#include "inputsys/Mouse.h"

#include <array>

ENGINE_REGISTER_TYPE_NAMED(orvane::InputBindingLookup, InputBindingLookup)

namespace orvane {

namespace {

// Indexed by the value of ActionKind, so the order must follow the enum: 3 gives StrongAttack.
constexpr std::array<const char*, 11> KindNames{"Move",   "Hold",  "Attack", "StrongAttack", "Unused",   "Modifier",
                                                "Dodge",  "Jump",  "Switch", "Interact",     "Menu"};

bool IsKeyboardOrMouse(const inputsys::InputDevice* device) {
    return dynamic_cast<const inputsys::Keyboard*>(device) || dynamic_cast<const inputsys::Mouse*>(device);
}

// No action gives nullopt, while an action without a matching control gives an empty list. The
// callers here treat both as no control, and the order of the action's controls is kept.
template <class Keep>
GlyphImage::Controls ControlsOf(const inputsys::InputAction* action, Keep keep) {
    if (!action) return std::nullopt;
    std::vector<const inputsys::InputControl*> controls;
    for (const inputsys::InputControl* control : action->controls())
        if (keep(control->device())) controls.push_back(control);
    return controls;
}

}  // namespace

inputsys::InputAction* InputBindingLookup::GetAction(ActionKind kind) {
    IGameInputActions* actions = InputHub::Actions();
    if (!actions) return nullptr;
    const GameplayActions gameplay = actions->Gameplay();
    // Action numbers are the kind's value plus one: Attack is 2 and maps to Action03. Unused,
    // value 4, falls to the default, so Action05 is skipped.
    switch (kind) {
        case ActionKind::Move: return gameplay.Action01();
        case ActionKind::Hold: return gameplay.Action02();
        case ActionKind::Attack: return gameplay.Action03();
        case ActionKind::StrongAttack: return gameplay.Action04();
        case ActionKind::Modifier: return gameplay.Action06();
        case ActionKind::Dodge: return gameplay.Action07();
        case ActionKind::Jump: return gameplay.Action08();
        case ActionKind::Switch: return gameplay.Action09();
        case ActionKind::Interact: return gameplay.Action10();
        case ActionKind::Menu: return gameplay.Action11();
        default: return nullptr;
    }
}

std::string InputBindingLookup::KindName(ActionKind kind) {
    const auto index = static_cast<int32_t>(kind);
    // Kind may hold a number outside the enum, which must not index the table: 11 returns "11".
    if (index < 0 || index >= static_cast<int32_t>(KindNames.size())) return std::to_string(index);
    return KindNames[static_cast<size_t>(index)];
}

GlyphImage::Controls InputBindingLookup::GetPcControls() {
    return ControlsOf(GetAction(Kind), [](const inputsys::InputDevice* d) { return IsKeyboardOrMouse(d); });
}

GlyphImage::Controls InputBindingLookup::GetControlsFor(inputsys::InputDevice* device) {
    const inputsys::InputAction* action = GetAction(Kind);
    if (!action) return std::nullopt;
    // A null device fails both casts and goes on to the exact device match below.
    if (IsKeyboardOrMouse(device)) {
        KeyboardMouse = true;
        return std::nullopt;
    }
    return ControlsOf(action, [device](const inputsys::InputDevice* d) { return d == device; });
}

void InputBindingLookup::ShowGlyph(const inputsys::InputControl* key) {
    if (Kind != ActionKind::Move) {
        GlyphImage::ShowGlyph(key);
        return;
    }
    // Here the key serves only to name its device; which of the action's controls it is makes no
    // difference.
    SetSprite(key ? GlyphProviderRegistry::Get(key->device(), VariantFlagA) : engine::Ref<engine::Sprite>());
}

const inputsys::InputControl* InputBindingLookup::GetKey() {
    const Controls controls = GetPcControls();
    return controls && !controls->empty() ? controls->front() : nullptr;
}

void InputBindingLookup::DescribeFields(engine::Fields<InputBindingLookup>& f) {
    f.Base<GlyphImage>()("Kind", &InputBindingLookup::Kind);
}

}  // namespace orvane
