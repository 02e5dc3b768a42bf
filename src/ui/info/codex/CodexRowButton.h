#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "ui/Button.h"
#include "ui/tmp/TMP_Text.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
template <class T>
class Fields;
}  // namespace engine

namespace orvane {

// One row of a codex list: a labelled button and a flag whose meaning is the owner's (unlocked in
// the body codex, not yet obtained in the food codex).
class CodexRowButton : public engine::MonoBehaviour {
public:
    using ListenerId = ui::Button::ButtonClickedEvent::ListenerId;

    engine::Ref<ui::TMP_Text> Label;
    engine::Ref<ui::Button> Button;
    bool Flag = false;

    void Setup(const std::string& label, bool flag);
    // Explicit navigation; an absent neighbour keeps that direction as the prefab has it.
    void SetNavigation(const engine::Ref<CodexRowButton>& previous, const engine::Ref<CodexRowButton>& next);
    // The button's click event; nothing (and id 0) without a button.
    ListenerId AddClickListener(std::function<void()> action);
    void RemoveClickListener(ListenerId id);
    void RemoveAllClickListeners();

    static void DescribeFields(engine::Fields<CodexRowButton>& f);
};

}  // namespace orvane
