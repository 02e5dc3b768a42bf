#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Sprite.h"
#include "engine/serialization/Fields.h"
#include "rx/ReactiveProperty.h"
#include "ui/Image.h"
#include "ui/ScrollRect.h"
#include "ui/tmp/TMP_Text.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

class ScrollListCursor;
class SpecialSkillListItem;

// The special skill list: its buttons under the scroll view's content, the selection the cursor
// publishes every frame, and the detail panel of the selected skill.
class SpecialSkillListView : public engine::MonoBehaviour {
public:
    static constexpr std::string_view NoValueText = "-";

    std::vector<engine::Ref<SpecialSkillListItem>> items;
    engine::Ref<SpecialSkillListItem> itemPrefab;
    engine::Ref<ui::ScrollRect> scrollView;
    engine::Ref<ScrollListCursor> cursor;
    engine::Ref<SpecialSkillListItem> currentItem;
    engine::Ref<ui::TMP_Text> descriptionText;
    engine::Ref<ui::TMP_Text> valueText;
    engine::Ref<engine::GameObject> typeIconParent;
    engine::Ref<ui::Image> picture;
    engine::Ref<engine::Behaviour> lockedPicture;
    engine::Ref<ui::Image> typeIconPrefab;
    // Type t shows entry t - 1.
    std::vector<engine::Ref<engine::Sprite>> typeSprites;
    std::vector<engine::Ref<ui::Image>> shownTypeIcons;
    rx::ReactiveProperty<int32_t> selectedIndex{0};
    engine::Ref<engine::GameObject> unlockedObjectA;
    engine::Ref<engine::GameObject> unlockedObjectB;
    engine::Ref<engine::GameObject> lockedObject;

    // A new item under the scroll view's content; its value text is the value, or NoValueText for 0.
    void AddItem(const std::string& idText, const std::string& nameKey, const std::string& textKey, float value);
    void SetItemAcquired(int32_t index, bool acquired);
    void Refresh(bool resetSelection);
    void ResetSelection();
    void LinkNeighbours();
    void ShowDetails(int32_t index, const std::vector<int32_t>& types, const engine::Ref<engine::Sprite>& sprite);
    void HideDetails();
    // Re-publishes the cursor's index while there is a current item and the cursor is enabled; else
    // hides the details.
    void SyncSelection();

    static void DescribeFields(engine::Fields<SpecialSkillListView>& f);

protected:
    void Update() override { SyncSelection(); }
    void OnDisable() override { HideDetails(); }

private:
    void ClearTypeIcons();
    SpecialSkillListItem* ItemAt(int32_t index) const;
};

}  // namespace orvane
