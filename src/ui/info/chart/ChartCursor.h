#pragma once

#include <cstdint>
#include <vector>

#include "presentation/focus/MenuCursorBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"

namespace engine {
template <class T>
class Fields;
}  // namespace engine

namespace orvane {

class CaptionBlock;

// The chart page's cursor. A newly selected node fills the detail panel by its state (an open
// location's name, caption and picture; a glowing one's hint in its colour; a locked one leaves it),
// raises its lines and icons (the previous node's lowered and its picture let go), keeps its row in
// view and takes its explicit navigation. Only objects named by a number are chart nodes.
class ChartCursor : public MenuCursorBase {
public:
    static constexpr engine::Color PrimaryHintColor{147.0f / 255.0f, 113.0f / 255.0f, 31.0f / 255.0f, 1.0f};
    static constexpr engine::Color SecondaryHintColor{13.0f / 255.0f, 141.0f / 255.0f, 201.0f / 255.0f, 1.0f};
    static constexpr const char* NoRowLog = "ChartCursor: no row {} among {}";

    engine::Ref<ui::ScrollRect> ListScroll;
    std::vector<engine::Ref<ui::RectTransform>> Rows;
    engine::Ref<CaptionBlock> DetailPanel;
    engine::Ref<engine::GameObject> LastSelected;

    void Select(const engine::Ref<engine::GameObject>& item) override;
    // Scrolls the least that shows the row (0-based) whole; nothing when it is in view already or
    // when the content is not taller than the viewport.
    void ScrollToRow(std::int32_t index);
    // Forgets the last node (without lowering it), then the base.
    void UnbindInput() override;

    static void DescribeFields(engine::Fields<ChartCursor>& f);
};

}  // namespace orvane
