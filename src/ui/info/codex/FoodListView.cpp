/*
 * Lists the recipes and repaints the detail of the selected one. Build creates the rows, Refresh
 * copies each recipe's discovered state from the game state into its row, and while the cursor is
 * enabled SyncSelection publishes its index every frame, which the subscriber sends back to
 * OnSelectionChanged. That method goes by the state stored in the row, so a recipe discovered
 * meanwhile appears only after the next Refresh. Two picture slots, one per food, hold their
 * sprites until other pictures replace them or the view is disabled.
 */
#include "ui/info/codex/FoodListView.h"

#include "boot/AssetAddress.h"
#include "foundation/state/GameState.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/FoodData.h"
#include "ui/info/codex/ListCursorSteps.h"
#include "ui/info/text/MenuTextKeys.h"

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

#include <algorithm>

ENGINE_REGISTER_TYPE_NAMED(orvane::FoodListView, FoodListView)

namespace orvane {

namespace {

// Ends the recursion of the overload below, which peels off one widget per step; it must stay
// declared above it to be found.
template <class T>
void SetEnabledAll(bool enabled, const engine::Ref<T>& first) {
    if (first) first->set_enabled(enabled);
}
template <class T, class... More>
void SetEnabledAll(bool enabled, const engine::Ref<T>& first, const More&... more) {
    SetEnabledAll(enabled, first);
    SetEnabledAll(enabled, more...);
}

}  // namespace

bool FoodListView::IsDiscovered(const Combination& recipe) {
    const std::vector<int32_t>& known = GameState::KnownCombinationIds;
    return std::find(known.begin(), known.end(), recipe->Id()) != known.end();
}

// Build does not look up which recipes are discovered, so Refresh has to follow it.
void FoodListView::Build(const std::vector<Combination>& recipes) {
    HidePanels();
    engine::Transform* content = ScrollView && ScrollView->content() ? ScrollView->content().get() : nullptr;
    for (const Combination& recipe : recipes) {
        const engine::Ref<NavigableRow> row = engine::Object::Instantiate(RowPrefab, content);
        row->gameObject()->SetActive(true);
        row->SetData(recipe);
        Rows.push_back(row);
    }
    LinkNeighbours();
    ResetToFirstRow();
}

void FoodListView::Refresh() {
    for (const auto& row : Rows) row->SetRevealed(IsDiscovered(row->Record()));
    ResetToFirstRow();
}

void FoodListView::ResetToFirstRow() {
    // An empty table has no first row: nothing is current.
    CurrentRow = Rows.empty() ? nullptr : Rows[0];
    StartListOn(Cursor, CurrentRow ? CurrentRow->gameObject() : nullptr);
    SelectedIndex.SetValue(0);
}

// Goes back to the first row without looking up again which recipes are discovered; Refresh does
// both.
void FoodListView::ResetSelection() {
    CurrentRow = Rows.empty() ? nullptr : Rows[0];
    SelectedIndex.SetValue(0);
    RewindList(Cursor);
}

void FoodListView::LinkNeighbours() {
    // With three rows, row 0 gets no previous and row 1 as next, row 1 gets rows 0 and 2, and row
    // 2 gets no next.
    for (size_t i = 0; i < Rows.size(); ++i)
        Rows[i]->SetVerticalNavigation(i > 0 ? Rows[i - 1] : nullptr, i + 1 < Rows.size() ? Rows[i + 1] : nullptr);
}

void FoodListView::SyncSelection() {
    if (CurrentRow && Cursor && Cursor->enabled()) {
        SelectedIndex.SetValueAndForceNotify(Cursor->CurrentIndex());
        return;
    }
    // With no rows or the cursor off no index is published, so the pane has to be cleared here.
    HidePanels();
    DisableDetails();
}

void FoodListView::OnSelectionChanged() {
    const int32_t index = SelectedIndex.Value();
    // With three rows, 0 to 2 pass, while -1 and 3 clear the pane. An empty table ends here too,
    // since index 0 is not below size 0.
    if (index < 0 || index >= static_cast<int32_t>(Rows.size())) {
        HidePanels();
        DisableDetails();
        return;
    }
    const engine::Ref<NavigableRow>& row = Rows[static_cast<size_t>(index)];
    if (row->Revealed())
        ShowDiscovered(row->Record());
    else
        ShowUndiscovered();
}

void FoodListView::ShowUndiscovered() {
    if (DiscoveredPanel) DiscoveredPanel->SetActive(false);
    // The index can also change while the cursor is off, as through ResetSelection; the panel then
    // stays as it was.
    if (UndiscoveredPanel && Cursor && Cursor->enabled()) UndiscoveredPanel->SetActive(true);
    SetEnabledAll(false, FirstFoodName, SecondFoodName, RecipeText);
    // Only the images are turned off: both slots keep their pictures, so going back to the same
    // recipe needs no load.
    SetEnabledAll(false, FirstFoodPicture, SecondFoodPicture);
    SetEnabledAll(true, FirstFoodPlaceholder, SecondFoodPlaceholder);
}

void FoodListView::ShowDiscovered(const Combination& recipe) {
    if (DiscoveredPanel) DiscoveredPanel->SetActive(true);
    if (UndiscoveredPanel) UndiscoveredPanel->SetActive(false);
    // The pane is rebuilt every frame: the pair shown stays held, a new pair replaces it.
    SetFoodPicture(recipe->FoodA(), FirstFoodPicture, firstPicture_);
    SetFoodPicture(recipe->FoodB(), SecondFoodPicture, secondPicture_);
    if (FirstFoodName) FirstFoodName->set_text(MenuTextKeys::GetFoodName(recipe->FoodA()));
    if (SecondFoodName) SecondFoodName->set_text(MenuTextKeys::GetFoodName(recipe->FoodB()));
    if (RecipeText) RecipeText->set_text(MenuTextKeys::GetFoodEntryText(recipe->Id()));
    // The pictures keep what SetFoodPicture gave them: a food without a picture shows none.
    SetEnabledAll(true, FirstFoodName, SecondFoodName, RecipeText);
    SetEnabledAll(false, FirstFoodPlaceholder, SecondFoodPlaceholder);
}

bool FoodListView::TryLoadFoodPicture(int32_t foodId, HeldPicture& picture) {
    const FoodData food = MasterDataHost::Instance()->Get<FoodData>(foodId);
    if (!food) {
        // A food without a row empties the slot, or the previous food's picture would stay held.
        picture.Release();
        return false;
    }
    return static_cast<bool>(picture.Reuse(AssetAddress::ItemImage(food->ImageName() ? food->ImageName()->str() : "")));
}

void FoodListView::SetFoodPicture(int32_t foodId, const engine::Ref<ui::Image>& image, HeldPicture& picture) {
    const bool loaded = TryLoadFoodPicture(foodId, picture);
    if (!image) return;
    // The sprite is set before the image is enabled, so the image does not come on with an old
    // picture.
    image->set_sprite(loaded ? picture.Sprite() : nullptr);
    image->set_enabled(loaded);
}

void FoodListView::ReleasePictures() {
    firstPicture_.Release();
    secondPicture_.Release();
}

void FoodListView::DisableDetails() {
    SetEnabledAll(false, FirstFoodName, SecondFoodName, RecipeText);
    SetEnabledAll(false, FirstFoodPicture, SecondFoodPicture);
    SetEnabledAll(false, FirstFoodPlaceholder, SecondFoodPlaceholder);
}

void FoodListView::HidePanels() {
    if (DiscoveredPanel) DiscoveredPanel->SetActive(false);
    if (UndiscoveredPanel) UndiscoveredPanel->SetActive(false);
}

void FoodListView::OnDisable() {
    // Releasing resets both slots, so the next ShowDiscovered loads the pictures again and gives
    // the images new sprites.
    ReleasePictures();
    DisableDetails();
}

// Rows, CurrentRow and SelectedIndex are left out: they are filled at run time.
void FoodListView::DescribeFields(engine::Fields<FoodListView>& f) {
    f("ScrollView", &FoodListView::ScrollView)("FirstFoodName", &FoodListView::FirstFoodName)(
        "FirstFoodPicture", &FoodListView::FirstFoodPicture)("FirstFoodPlaceholder", &FoodListView::FirstFoodPlaceholder)(
        "SecondFoodName", &FoodListView::SecondFoodName)("SecondFoodPicture", &FoodListView::SecondFoodPicture)(
        "SecondFoodPlaceholder", &FoodListView::SecondFoodPlaceholder)("RecipeText", &FoodListView::RecipeText)(
        "RowPrefab", &FoodListView::RowPrefab)("Cursor", &FoodListView::Cursor)(
        "DiscoveredPanel", &FoodListView::DiscoveredPanel)("UndiscoveredPanel", &FoodListView::UndiscoveredPanel);
}

}  // namespace orvane
