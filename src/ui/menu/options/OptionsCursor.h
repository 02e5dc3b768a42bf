#pragma once

#include "presentation/focus/MenuCursorBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "ui/LayoutGroup.h"
#include "ui/ScrollRect.h"

#include <array>
#include <cstdint>
#include <vector>

namespace orvane {

class CursorTargetHighlight;

// The cursor of the options screen: moves between its fourteen rows, enables the row it is on and
// disables the one it leaves (through the rows' highlight buttons), keeps the row in view and shows
// two hints for two of the rows.
class OptionsCursor : public MenuCursorBase {
public:
    static constexpr int32_t RowCount = 14;
    // The references behind the list's rows: reference 7 takes no part, the fifteenth is row 6.
    static constexpr std::array<int32_t, RowCount> RowOrder{0, 1, 2, 3, 4, 5, 14, 7, 8, 9, 10, 11, 12, 13};
    // The rows whose selection shows the hints: both for the first, A alone for the second.
    static constexpr int32_t BothHintsRow = 10;
    static constexpr int32_t FirstHintRow = 6;

    std::array<engine::Ref<CursorTargetHighlight>, 15> RowRefs;
    engine::Ref<engine::GameObject> HintA;
    engine::Ref<ui::ScrollRect> ScrollView;
    engine::Ref<ui::VerticalLayoutGroup> Layout;
    engine::Ref<engine::GameObject> HintB;
    float RowHeight = 0.0f;
    std::vector<engine::Ref<engine::GameObject>> RowList;
    int32_t CurrentRowIndex = 0;
    engine::Ref<CursorTargetHighlight> CurrentRow;

    // The row list in RowOrder; the row height from the first row's rect.
    void BuildRows();
    void BindInput() override;
    void UnbindInput() override;
    void Select(const engine::Ref<engine::GameObject>& item) override;
    // The list position of the item; 0 when it is no row.
    void FindRowIndex(const engine::Ref<engine::GameObject>& item);
    // The highlight of the current index's row; an index outside the list changes nothing.
    void UpdateCurrentRow();
    // Moves the view just enough to show the row; the position stays in 0..1, and stays put when
    // the content is no taller than the view.
    void ScrollToRow(int32_t index);

    static void DescribeFields(engine::Fields<OptionsCursor>& f);

    void Awake() override { BuildRows(); }
    void Start() override;
    void OnEnable() override;

private:
    static void Focus(const engine::Ref<CursorTargetHighlight>& row, bool on);
};

}  // namespace orvane
