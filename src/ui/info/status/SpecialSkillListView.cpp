/*
 * Keeps the list's buttons and shows the details of the selected one. While there is a current
 * item and an enabled cursor, each update publishes the cursor's index through selectedIndex;
 * SpecialSkillList subscribes to it, finds the entry and calls ShowDetails in return. Otherwise
 * the update hides the details. Items have to be added before they are linked, and their acquired
 * flags set before ShowDetails, which picks the locked or unlocked look from them.
 */
#include "ui/info/status/SpecialSkillListView.h"

#include "ui/info/status/SpecialSkillListItem.h"
#include "ui/info/text/MenuTextKeys.h"
#include "ui/menu/cursors/ScrollListCursor.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "ui/RectTransform.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::SpecialSkillListView, SpecialSkillListView)

namespace orvane {

void SpecialSkillListView::DescribeFields(engine::Fields<SpecialSkillListView>& f) {
    f("items", &SpecialSkillListView::items)("itemPrefab", &SpecialSkillListView::itemPrefab)(
        "scrollView", &SpecialSkillListView::scrollView)("cursor", &SpecialSkillListView::cursor)(
        "currentItem", &SpecialSkillListView::currentItem)("descriptionText", &SpecialSkillListView::descriptionText)(
        "valueText", &SpecialSkillListView::valueText)("typeIconParent", &SpecialSkillListView::typeIconParent)(
        "picture", &SpecialSkillListView::picture)("lockedPicture", &SpecialSkillListView::lockedPicture)(
        "typeIconPrefab", &SpecialSkillListView::typeIconPrefab)("typeSprites", &SpecialSkillListView::typeSprites)(
        "shownTypeIcons", &SpecialSkillListView::shownTypeIcons)("unlockedObjectA", &SpecialSkillListView::unlockedObjectA)(
        "unlockedObjectB", &SpecialSkillListView::unlockedObjectB)("lockedObject", &SpecialSkillListView::lockedObject);
}

SpecialSkillListItem* SpecialSkillListView::ItemAt(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(items.size())) return nullptr;
    return items[static_cast<std::size_t>(index)].get();
}

void SpecialSkillListView::AddItem(const std::string& idText, const std::string& nameKey, const std::string& textKey,
                                   float value) {
    // Without a scroll view or its content, items go under this object's own transform.
    engine::Transform* content = scrollView && scrollView->content() ? scrollView->content().get() : transformPtr();
    const engine::Ref<SpecialSkillListItem> item = engine::Object::Instantiate(itemPrefab, content);
    if (!item) return;
    // The text is fixed at creation, and a negative value shows NoValueText too.
    item->Set(idText, nameKey, textKey, value > 0.0f ? MenuTextKeys::GeneralText(value) : std::string(NoValueText));
    items.push_back(item);
}

void SpecialSkillListView::SetItemAcquired(int32_t index, bool acquired) {
    SpecialSkillListItem* item = ItemAt(index);
    if (!item) return;
    item->acquired = acquired;
    // The label text depends on the flag, so it is rewritten straight after the change.
    item->RefreshLabel();
}

void SpecialSkillListView::Refresh(bool resetSelection) {
    if (resetSelection) selectedIndex.SetValue(0);
    SpecialSkillListItem* current = ItemAt(selectedIndex.Value());
    // SyncSelection checks this reference, so leaving it empty makes the next update hide the
    // details.
    currentItem = current ? engine::Ref<SpecialSkillListItem>(current) : engine::Ref<SpecialSkillListItem>();
    if (cursor) {
        cursor->SetStartHidden(false);
        cursor->SetCursorFirst(true);
        // With 5 items and a selected index of 7 there is no current item: the cursor gets item 0
        // as its default, while the published index becomes -1 below.
        SpecialSkillListItem* fallback = current ? current : ItemAt(0);
        cursor->SetDefaultItem(fallback ? fallback->gameObject() : engine::Ref<engine::GameObject>());
    }
    selectedIndex.SetValue(current ? selectedIndex.Value() : -1);
}

void SpecialSkillListView::ResetSelection() {
    SpecialSkillListItem* first = ItemAt(0);
    currentItem = first ? engine::Ref<SpecialSkillListItem>(first) : engine::Ref<SpecialSkillListItem>();
    selectedIndex.SetValue(0);
    if (!cursor) return;
    // The next update publishes the cursor's own index, so the cursor has to move too, or the old
    // selection would come back. It must also be enabled, or that update would hide the details.
    cursor->SetCurrentIndex(0);
    cursor->set_enabled(true);
}

void SpecialSkillListView::LinkNeighbours() {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i]) continue;
        // The first and last items get null on their open side, so the selection does not wrap
        // round.
        items[i]->SetNeighbours(i > 0 ? items[i - 1].get() : nullptr, i + 1 < items.size() ? items[i + 1].get() : nullptr);
    }
}

void SpecialSkillListView::ClearTypeIcons() {
    for (const engine::Ref<ui::Image>& icon : shownTypeIcons)
        if (icon) engine::Object::Destroy(icon->gameObject().get());
    // The list is emptied along with the objects so that it keeps no references to destroyed
    // icons.
    shownTypeIcons.clear();
}

void SpecialSkillListView::ShowDetails(int32_t index, const std::vector<int32_t>& types,
                                       const engine::Ref<engine::Sprite>& sprite) {
    // Runs before the index check, so the previous skill's icons go even when the index has no
    // item.
    ClearTypeIcons();
    const SpecialSkillListItem* item = ItemAt(index);
    if (!item) return;
    const bool unlocked = item->acquired;
    if (unlockedObjectA) unlockedObjectA->SetActive(unlocked);
    if (unlockedObjectB) unlockedObjectB->SetActive(unlocked);
    if (lockedObject) lockedObject->SetActive(!unlocked);
    if (picture) picture->set_enabled(unlocked);
    if (lockedPicture) lockedPicture->set_enabled(!unlocked);
    if (unlocked) {
        if (picture) picture->set_sprite(sprite);
        // With 3 sprites configured, types 1, 3 and 4 draw entries 0 and 2, and type 4 is skipped.
        for (const int32_t type : types) {
            // A type without a sprite (outside the configured set) draws no icon either.
            if (type <= 0 || type > static_cast<int32_t>(typeSprites.size()) || !typeIconPrefab) continue;
            engine::Transform* parent = typeIconParent ? typeIconParent->transformPtr() : transformPtr();
            const engine::Ref<ui::Image> icon = engine::Object::Instantiate(typeIconPrefab, parent);
            icon->set_sprite(typeSprites[static_cast<std::size_t>(type - 1)]);
            // The size comes from the sprite, so the sprite has to be set first.
            icon->SetNativeSize();
            // A copy of an inactive prefab starts inactive, so the icon is switched on explicitly.
            icon->gameObject()->SetActive(true);
            shownTypeIcons.push_back(icon);
        }
    }
    // Called for locked items as well, since it is what hides the two texts for them.
    item->ShowTexts(descriptionText, valueText);
}

void SpecialSkillListView::HideDetails() {
    // The locked and unlocked objects are both switched off, as neither state applies without a
    // selection.
    if (unlockedObjectA) unlockedObjectA->SetActive(false);
    if (unlockedObjectB) unlockedObjectB->SetActive(false);
    if (lockedObject) lockedObject->SetActive(false);
    if (valueText) valueText->set_enabled(false);
    if (lockedPicture) lockedPicture->set_enabled(false);
    if (descriptionText) descriptionText->set_enabled(false);
    ClearTypeIcons();
}

void SpecialSkillListView::SyncSelection() {
    if (currentItem && cursor && cursor->enabled()) {
        // Notifying on an unchanged index brings the panel back after HideDetails, for example
        // when the cursor is enabled again on the same item.
        selectedIndex.SetValueAndForceNotify(cursor->CurrentIndex());
        return;
    }
    HideDetails();
}

}  // namespace orvane
