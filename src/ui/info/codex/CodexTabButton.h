#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "ui/Button.h"
#include "ui/Graphic.h"
#include "ui/tmp/TMP_Text.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
template <class T>
class Fields;
}  // namespace engine

namespace orvane {

// One kind tab of the body codex: a labelled button that reports its tab index when clicked.
class CodexTabButton : public engine::MonoBehaviour {
public:
    engine::Ref<ui::TMP_Text> Label;
    // A graphic of the prefab that code leaves alone.
    engine::Ref<ui::Graphic> Decoration;
    engine::Ref<ui::Button> Button;

    // Each call adds one more click listener.
    void Setup(const std::string& label, int32_t tabIndex, std::function<void(int32_t)> callback);
    // Explicit navigation; an absent neighbour keeps that direction as the prefab has it.
    void SetNavigation(const engine::Ref<CodexTabButton>& previous, const engine::Ref<CodexTabButton>& next);

    static void DescribeFields(engine::Fields<CodexTabButton>& f);
};

}  // namespace orvane
