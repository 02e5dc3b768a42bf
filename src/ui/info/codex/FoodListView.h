#pragma once

#include "masterdata/tables/Combination.h"
#include "ui/info/codex/HeldPicture.h"
#include "ui/menu/cursors/ScrollListCursor.h"
#include "ui/menu/widgets/NavigableRow.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "rx/ReactiveProperty.h"
#include "ui/Image.h"
#include "ui/ScrollRect.h"
#include "ui/tmp/TMP_Text.h"

#include <cstdint>
#include <vector>

namespace engine {
template <class T>
class Fields;
}  // namespace engine

namespace orvane {

// The recipe list and its detail: one row per recipe (its name once discovered) and, for the
// cursor's row, the two foods with their pictures and the recipe's text, or the undiscovered panel.
class FoodListView : public engine::MonoBehaviour {
public:
    engine::Ref<ui::ScrollRect> ScrollView;
    engine::Ref<ui::TMP_Text> FirstFoodName;
    engine::Ref<ui::Image> FirstFoodPicture;
    engine::Ref<engine::Behaviour> FirstFoodPlaceholder;
    engine::Ref<ui::TMP_Text> SecondFoodName;
    engine::Ref<ui::Image> SecondFoodPicture;
    engine::Ref<engine::Behaviour> SecondFoodPlaceholder;
    engine::Ref<ui::TMP_Text> RecipeText;
    engine::Ref<NavigableRow> RowPrefab;
    engine::Ref<ScrollListCursor> Cursor;
    std::vector<engine::Ref<NavigableRow>> Rows;
    rx::ReactiveProperty<int32_t> SelectedIndex{0};
    engine::Ref<NavigableRow> CurrentRow;
    engine::Ref<engine::GameObject> DiscoveredPanel;
    engine::Ref<engine::GameObject> UndiscoveredPanel;

    static bool IsDiscovered(const Combination& recipe);

    void Build(const std::vector<Combination>& recipes);
    // The discovered state of every row again, and the selection back on the first row.
    void Refresh();
    void ResetSelection();
    void LinkNeighbours();
    // Shows the selected row; an index without a row (an empty table) shows nothing.
    void OnSelectionChanged();
    void ShowDiscovered(const Combination& recipe);
    void ShowUndiscovered();
    void DisableDetails();
    void ReleasePictures();
    // The food's picture, held by the slot; false for a food without a row or a picture that fails
    // to load (a thrown failure is logged).
    static bool TryLoadFoodPicture(int32_t foodId, HeldPicture& picture);
    static void SetFoodPicture(int32_t foodId, const engine::Ref<ui::Image>& image, HeldPicture& picture);
    // Every frame: the cursor's index published (notified even unchanged) while it is enabled.
    void SyncSelection();

    const HeldPicture& FirstPicture() const { return firstPicture_; }
    const HeldPicture& SecondPicture() const { return secondPicture_; }

    void Update() override { SyncSelection(); }

    static void DescribeFields(engine::Fields<FoodListView>& f);

protected:
    void OnDisable() override;

private:
    void ResetToFirstRow();
    void HidePanels();

    HeldPicture firstPicture_;
    HeldPicture secondPicture_;
};

}  // namespace orvane
