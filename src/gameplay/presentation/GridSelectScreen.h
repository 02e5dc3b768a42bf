#pragma once

#include "gameplay/presentation/CollectionEntryCell.h"
#include "presentation/widgets/RewardIconProvider.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/serialization/Fields.h"
#include "task/Task.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/Slider.h"
#include "ui/Text.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// A collection shown as a grid of cells, five per row, with a cursor moved by the UI navigation and,
// for the selected cell, its description, its item name and its position out of the total.
class GridSelectScreen : public RewardIconProvider {
public:
    static constexpr int32_t Columns = 5;
    static constexpr std::string_view DescriptionTable = "CollectionText";
    static constexpr std::string_view CounterSeparator = " / ";
    static constexpr std::string_view FallbackDescription = "???";
    static constexpr std::string_view FallbackName = "???";
    static constexpr engine::Vector3 CursorOffset{-2.3f, 6.8f, 0.0f};

    engine::Ref<engine::Component> GridParent;
    std::vector<engine::Ref<CollectionEntryCell>> Cells;
    engine::Ref<ui::RectTransform> Content;
    engine::Ref<engine::GameObject> DetailObject;
    engine::Ref<ui::Text> DescriptionText;
    engine::Ref<ui::Text> CounterText;
    engine::Ref<ui::Text> NameText;
    engine::Ref<engine::GameObject> Cursor;
    engine::Ref<ui::Scrollbar> ScrollBar;
    int32_t SelectedIndex = 0;
    int32_t ScrollRow = 0;
    engine::Ref<ui::RectTransform> Frame;
    engine::Ref<engine::Component> SizeSource;
    engine::Ref<engine::GameObject> ScreenRoot;
    std::vector<engine::Ref<engine::GameObject>> Parts;
    engine::Ref<engine::GameObject> SlotPrefab;
    engine::Ref<CollectionEntryCell> SelectedCell;
    // The scroll view around the content; the layout scrolls it to the top.
    engine::Ref<ui::ScrollRect> ScrollView;

    // The local position of the slot of the index in the grid.
    static engine::Vector3 SlotPosition(int32_t index);

    void ShowParts();
    void AddSlot(int32_t index, int32_t id, std::string_view key);
    void SetSlot(int32_t index, int32_t id, std::string_view key);
    void SetCounter(int32_t selected, int32_t total);
    // Lists every residual-thought quest (by display order) as a slot, reusing the slots of an
    // earlier refresh and hiding any it has no quest for, and counts the collected ones; ends with
    // the layout pass.
    task::Task<void> RefreshAsync();
    task::Task<void> RefreshLayoutAsync();
    // Scrolls to the top, sizes the content to the shown slots' rows and, once the size source is
    // ready (an image: once it has a sprite), sizes the frame to it.
    task::Task<void> LayoutAsync();
    void Open();
    void OpenDefault() { Open(); }
    // Starts the refresh (its layout pass runs on by itself).
    void Refresh() { RefreshAsync().Forget(); }
    void Close();
    bool IsSizeSourceReady() const;

    void Select(const engine::Ref<CollectionEntryCell>& cell);
    // The selection moved to the object: selects its cell, scrolls to it and plays the cursor sound.
    void OnFocusChanged(const engine::Ref<engine::GameObject>& selected);
    // Keeps the selected cell's row in view.
    void UpdateScroll();
    // Explicit grid navigation between the cells.
    void RebuildNavigation();
    void OnCancel();

    static void DescribeFields(engine::Fields<GridSelectScreen>& f) {
        f("GridParent", &GridSelectScreen::GridParent)("Cells", &GridSelectScreen::Cells)(
            "Content", &GridSelectScreen::Content)("DetailObject", &GridSelectScreen::DetailObject)(
            "DescriptionText", &GridSelectScreen::DescriptionText)("CounterText", &GridSelectScreen::CounterText)(
            "NameText", &GridSelectScreen::NameText)("Cursor", &GridSelectScreen::Cursor)(
            "ScrollBar", &GridSelectScreen::ScrollBar)("Frame", &GridSelectScreen::Frame)(
            "SizeSource", &GridSelectScreen::SizeSource)("ScreenRoot", &GridSelectScreen::ScreenRoot)(
            "Parts", &GridSelectScreen::Parts)("SlotPrefab", &GridSelectScreen::SlotPrefab)(
            "ScrollView", &GridSelectScreen::ScrollView);
    }

    // The window that holds the screen reaches it by name: Refresh, then OpenDefault; Close.
    template <class T>
    static void RegisterMessages(engine::MessageTable<T>& m) {
        m.Add("Refresh", &GridSelectScreen::Refresh).Add("OpenDefault", &GridSelectScreen::OpenDefault).Add(
            "Close", &GridSelectScreen::Close);
    }

protected:
    void OnDestroy() override;

private:
    // Rows of the shown slots: the slots a refresh hid stay out of the layout and the navigation.
    int32_t ShownCount() const;
    int32_t RowCount() const;
    void StopFollowingFocus();
    void StopListeningToCancel();
};

}  // namespace orvane
