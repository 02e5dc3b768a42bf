#pragma once

#include "ui/info/tutorial/TextHolder.h"

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/serialization/Fields.h"
#include "ui/LayoutElement.h"
#include "ui/LayoutGroup.h"
#include "ui/ScrollRect.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// One line of the tutorial index: the group it opens (-1 for a locked tutorial) and its title.
struct TutorialIndexItem {
    int32_t id = -1;
    std::string title;
};

// The scrolling list of the tutorial index. Entries are made on demand under the scroll view's
// content and reused by index between builds (never destroyed); the surplus of a smaller build goes
// at the next layout pass. Follows the UI focus while enabled, moves the cursor onto the selected
// entry and scrolls it into view.
class TutorialIndexList : public engine::MonoBehaviour {
public:
    // {0}: the entry's index.
    static constexpr std::string_view IndexEntryNameFormat = "TutorialEntry{0}";

    engine::Ref<ui::ScrollRect> scrollView;
    engine::Ref<ui::VerticalLayoutGroup> layoutGroup;
    engine::Ref<ui::ContentSizeFitter> contentSizer;
    engine::Ref<TextHolder> entryPrefab;
    engine::Ref<engine::GameObject> cursor;
    // Raised with the id of a newly selected entry.
    engine::Event<int32_t> EntrySelected;

    void Build(const std::vector<TutorialIndexItem>& items);
    TextHolder& GetOrCreateEntry(size_t index);
    // Links entries 0..lastIndex up and down, drops the rest, lays the content out from the top.
    void ApplyLayout(int lastIndex);
    // The layout pass of the last build, once.
    void ApplyPendingLayout();
    // False for the entry already selected; otherwise raises EntrySelected, moves the cursor and scrolls.
    bool Select(const engine::Ref<TextHolder>& entry);
    void SelectFirst();
    void ScrollTo(const engine::Ref<TextHolder>& entry);
    void ShowCursorAt(engine::Transform* target);
    void OnFocusChanged(const engine::Ref<engine::GameObject>& selected);
    void BindFocus();
    void UnbindFocus();

    const std::vector<engine::Ref<TextHolder>>& Entries() const { return entries_; }
    const engine::Ref<TextHolder>& Current() const { return current_; }
    const engine::Ref<TextHolder>& First() const { return first_; }
    const engine::Ref<TextHolder>& Last() const { return last_; }
    void ForgetCurrent() { current_ = {}; }
    float ContentHeight() const { return contentHeight_; }

    static void DescribeFields(engine::Fields<TutorialIndexList>& f);

protected:
    void OnEnable() override { BindFocus(); }
    void OnDisable() override { UnbindFocus(); }
    void LateUpdate() override { ApplyPendingLayout(); }

private:
    int IndexOf(const engine::Ref<TextHolder>& entry) const;
    void PlaceCursor(engine::Transform* target);

    std::vector<engine::Ref<TextHolder>> entries_;
    engine::Ref<TextHolder> current_;
    engine::Ref<TextHolder> first_;
    engine::Ref<TextHolder> last_;
    float contentHeight_ = 0.0f;
    bool layoutDirty_ = false;
    engine::Event<engine::Ref<engine::GameObject>>::HandlerId focusHandler_{};
    bool focusBound_ = false;
};

}  // namespace orvane
