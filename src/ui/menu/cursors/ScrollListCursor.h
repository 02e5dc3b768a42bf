#pragma once

#include "presentation/focus/MenuCursorBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "ui/LayoutGroup.h"
#include "ui/ScrollRect.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace orvane {

class MenuCloseListener;

// The cursor of a vertical list in a scroll view: its items are the content's children, the cursor
// object is re-parented into the selected row (so it scrolls with it) and the view moves just
// enough to keep that row in sight. Opened over a menu it can borrow the menu's cancel input and
// give it back when it closes.
class ScrollListCursor : public MenuCursorBase {
public:
    engine::Ref<ui::ScrollRect> ScrollView;
    engine::Ref<ui::VerticalLayoutGroup> Layout;
    // May be empty.
    engine::Ref<MenuCloseListener> ParentListener;

    const std::vector<engine::Ref<engine::GameObject>>& Items() const { return items_; }
    float ItemHeight() const { return itemHeight_; }
    int32_t CurrentIndex() const { return currentIndex_; }
    void SetCurrentIndex(int32_t index) { currentIndex_ = index; }
    const std::function<void()>& OnClosed() const { return onClosed_; }
    void SetOnClosed(std::function<void()> callback) { onClosed_ = std::move(callback); }
    // Anchored position of the cursor inside the row (x and y).
    void SetCursorOffset(const engine::Vector3& offset) { cursorOffset_ = offset; }
    // The cursor becomes the row's first child (drawn behind it) instead of its last.
    void SetCursorFirst(bool first) { cursorFirst_ = first; }
    // On opening, hide the cursor instead of selecting the default item.
    void SetStartHidden(bool hidden) { startHidden_ = hidden; }

    void BindInput() override;
    void Select(const engine::Ref<engine::GameObject>& item) override;
    void UpdateSelection() override;
    // Scrolls just enough to keep the row's centre in the viewport. Without a scroll range (the
    // content as tall as the view) the position is left as it is.
    void ScrollToRow(int32_t row);
    // The cancel handler while the list holds the cancel input.
    void Close(const CallbackContext& context);
    void TakeCancelFromParent();
    void ReturnCancelToParent();
    // The cursor back under this object, so that rebuilding the rows keeps it.
    void ParkCursor();
    void HideChildrenShowCursor();

    // Opening only binds the input; it does not reset the selection.
    void OnEnable() override { BindInput(); }

    static void DescribeFields(engine::Fields<ScrollListCursor>& f);

private:
    void RebuildItems();
    void MeasureItemHeight();
    int32_t IndexOf(const engine::Ref<engine::GameObject>& item) const;

    std::vector<engine::Ref<engine::GameObject>> items_;
    float itemHeight_ = 0.0f;
    engine::Vector3 cursorOffset_{0.0f, 0.0f, 0.0f};
    bool cursorFirst_ = false;
    bool startHidden_ = false;
    std::function<void()> onClosed_;
    int32_t currentIndex_ = 0;
};

}  // namespace orvane
