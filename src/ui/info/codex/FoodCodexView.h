#pragma once

#include "masterdata/tables/FoodData.h"
#include "ui/info/codex/CodexRowButton.h"
#include "ui/info/codex/HeldPicture.h"
#include "ui/menu/cursors/ScrollListCursor.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "rx/ReactiveProperty.h"
#include "ui/Image.h"
#include "ui/ScrollRect.h"
#include "ui/tmp/TMP_Text.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
template <class T>
class Fields;
}  // namespace engine

namespace orvane {

// The food codex's widgets: one row per codex food (the placeholder until the food is obtained)
// and, for the cursor's row, the food's picture, effects and text or the not-obtained panel.
class FoodCodexView : public engine::MonoBehaviour {
public:
    // The effects text: the initial text, then each effect line followed by the separator.
    static constexpr std::string_view EffectsInitialText = "";
    static constexpr std::string_view EffectsSeparator = "\n";

    engine::Ref<ui::ScrollRect> RowScrollView;
    engine::Ref<ui::Image> ItemImage;
    engine::Ref<engine::Behaviour> NoImageMark;
    engine::Ref<ui::TMP_Text> EffectsText;
    engine::Ref<ui::TMP_Text> FoodText;
    engine::Ref<ScrollListCursor> RowCursor;
    engine::Ref<CodexRowButton> RowPrefab;
    std::vector<engine::Ref<CodexRowButton>> RowButtons;
    rx::ReactiveProperty<int32_t> SelectedRow{0};
    engine::Ref<CodexRowButton> CurrentRow;
    engine::Ref<engine::GameObject> DetailPanel;
    engine::Ref<engine::GameObject> NotObtainedPanel;

    static bool IsObtained(const FoodData& row);
    // The effect lines of the food's effect group.
    static std::string EffectsTextOf(const FoodData& row);

    // Creates the rows on the first call; later calls relabel the rows whose food changed state.
    void Build(const std::vector<FoodData>& rows);
    void RefreshNavigation();
    void ShowDetail(const FoodData& row);
    // No row to show (an empty codex): the pane and both panels off.
    void ShowNothing();
    void ResetCursor();
    void ClearDetail();
    // A click on row i.
    void SelectRow(int32_t index) { SelectedRow.SetValue(index); }
    // The shown picture released (the pane shows none afterwards).
    void ReleasePicture();
    const HeldPicture& Picture() const { return picture_; }

    void Update() override;

    static void DescribeFields(engine::Fields<FoodCodexView>& f);

protected:
    void OnDisable() override { ReleasePicture(); }

private:
    void ShowPicture(const FoodData& row);
    void SetPanels(bool detail, bool notObtained);

    HeldPicture picture_;
};

}  // namespace orvane
