/*
 * Fills the food codex list and repaints the detail of the selected food. Build makes one row
 * button per food and later only relabels them; while the cursor is enabled, Update publishes its
 * index every frame, and the subscriber answers with ShowDetail or ShowNothing. Whether a food is
 * obtained is read from the shared game state each time, so the pane follows a purchase at once
 * while the row's name waits for the next Build. One picture at a time is held, until another
 * picture, a food not yet obtained or the disabling of the view releases it.
 */
#include "ui/info/codex/FoodCodexView.h"

#include "boot/AssetAddress.h"
#include "foundation/state/GameState.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/ItemEffectData.h"
#include "ui/info/codex/ListCursorSteps.h"
#include "ui/info/text/MenuTextKeys.h"

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

#include <algorithm>

ENGINE_REGISTER_TYPE_NAMED(orvane::FoodCodexView, FoodCodexView)

namespace orvane {

bool FoodCodexView::IsObtained(const FoodData& row) {
    const std::vector<int32_t>& known = GameState::PurchasedIds;
    return std::find(known.begin(), known.end(), row->Id()) != known.end();
}

std::string FoodCodexView::EffectsTextOf(const FoodData& row) {
    std::string text(EffectsInitialText);
    const auto effects = MasterDataHost::Instance()->GetAll<ItemEffectData>();
    if (!effects) return text;
    // The separator follows the last line too: effects A and B give A, newline, B, newline. A
    // group without effects leaves just the initial text.
    for (const ItemEffectData& effect : ItemEffectData::Group(*effects, row->EffectGroupId())) {
        text += MenuTextKeys::FormatItemEffectText(effect.KindName(), static_cast<float>(effect->Amount()));
        text += EffectsSeparator;
    }
    return text;
}

void FoodCodexView::Build(const std::vector<FoodData>& rows) {
    if (DetailPanel) DetailPanel->SetActive(false);
    const std::string placeholder(MenuTextKeys::MissingTextFallback);
    // On a repeat call the rows already exist and are matched to foods by position, so the list
    // must keep its order between calls.
    if (!RowButtons.empty()) {
        const size_t count = std::min(rows.size(), RowButtons.size());
        for (size_t i = 0; i < count; ++i) {
            const engine::Ref<CodexRowButton>& button = RowButtons[i];
            const bool obtained = IsObtained(rows[i]);
            // Flag is true while the row shows the placeholder, so only a mismatch needs work:
            // Flag true with the food now obtained gives the name and Flag false, while Flag true
            // with the food still missing leaves the row alone.
            if (button->Flag && obtained)
                button->Setup(MenuTextKeys::GetFoodName(std::to_string(rows[i]->Id())), false);
            else if (!button->Flag && !obtained)
                button->Setup(placeholder, true);
        }
    } else {
        engine::Transform* content = RowScrollView && RowScrollView->content() ? RowScrollView->content().get() : nullptr;
        engine::Ref<FoodCodexView> self(this);
        for (size_t i = 0; i < rows.size(); ++i) {
            const engine::Ref<CodexRowButton> button = engine::Object::Instantiate(RowPrefab, content);
            button->gameObject()->SetActive(true);
            const bool obtained = IsObtained(rows[i]);
            button->Setup(obtained ? MenuTextKeys::GetFoodName(std::to_string(rows[i]->Id())) : placeholder, !obtained);
            const auto index = static_cast<int32_t>(i);
            // The handler holds its own copy of the index, so a click on the third row selects 2.
            button->AddClickListener([self, index] {
                if (self) self->SelectRow(index);
            });
            RowButtons.push_back(button);
        }
        RefreshNavigation();
    }
    // An empty codex has no first row: nothing is current and nothing is shown.
    CurrentRow = RowButtons.empty() ? nullptr : RowButtons[0];
    // CurrentRow stays on the first row as the cursor moves; Update uses it only to tell whether
    // there are rows.
    StartListOn(RowCursor, CurrentRow ? CurrentRow->gameObject() : nullptr);
    SelectedRow.SetValue(0);
}

void FoodCodexView::RefreshNavigation() {
    for (size_t i = 0; i < RowButtons.size(); ++i)
        RowButtons[i]->SetNavigation(i > 0 ? RowButtons[i - 1] : nullptr,
                                     i + 1 < RowButtons.size() ? RowButtons[i + 1] : nullptr);
}

void FoodCodexView::SetPanels(bool detail, bool notObtained) {
    if (DetailPanel) DetailPanel->SetActive(detail);
    if (NotObtainedPanel) NotObtainedPanel->SetActive(notObtained);
}

void FoodCodexView::ShowDetail(const FoodData& row) {
    const bool obtained = IsObtained(row);
    if (DetailPanel) DetailPanel->SetActive(obtained);
    if (obtained) {
        ShowPicture(row);
        if (EffectsText) EffectsText->set_text(EffectsTextOf(row));
        if (FoodText) FoodText->set_text(MenuTextKeys::GetItemEffectText(std::to_string(row->Id())));
        if (NotObtainedPanel) NotObtainedPanel->SetActive(!IsObtained(row));
        return;
    }
    // The previous food's picture must not stay held here, so the slot is emptied and the no-image
    // mark takes its place.
    picture_.Release();
    if (EffectsText) EffectsText->set_text("");
    if (FoodText) FoodText->set_text("");
    if (ItemImage) ItemImage->set_enabled(false);
    if (NoImageMark) NoImageMark->set_enabled(true);
    // With the cursor off the not-obtained panel is left as it is, since Update hides both panels
    // in that state.
    if (!RowCursor || !RowCursor->enabled()) return;
    if (NotObtainedPanel) NotObtainedPanel->SetActive(true);
}

void FoodCodexView::ShowPicture(const FoodData& row) {
    // The pane is rebuilt every frame: the row's picture is loaded once and held while it is shown.
    const engine::Ref<engine::Sprite> sprite =
        picture_.Reuse(AssetAddress::ItemImage(row->ImageName() ? row->ImageName()->str() : std::string()));
    if (ItemImage) {
        ItemImage->set_enabled(static_cast<bool>(sprite));
        if (sprite) ItemImage->set_sprite(sprite);
    }
    if (NoImageMark) NoImageMark->set_enabled(!sprite);
}

void FoodCodexView::ShowNothing() {
    SetPanels(false, false);
    ClearDetail();
}

void FoodCodexView::ResetCursor() {
    CurrentRow = RowButtons.empty() ? nullptr : RowButtons[0];
    SelectedRow.SetValue(0);
    RewindList(RowCursor);
}

// Blanks the widgets but leaves picture_ held, so showing the same food again needs no load.
void FoodCodexView::ClearDetail() {
    if (ItemImage) ItemImage->set_enabled(false);
    if (NoImageMark) NoImageMark->set_enabled(false);
    if (EffectsText) EffectsText->set_text("");
    if (FoodText) FoodText->set_text("");
}

void FoodCodexView::ReleasePicture() {
    picture_.Release();
    // The image must let go of the sprite whose handle was just released; the next ShowPicture
    // loads one again.
    if (ItemImage) ItemImage->set_sprite(nullptr);
}

void FoodCodexView::Update() {
    if (!CurrentRow) {
        ClearDetail();
        return;
    }
    // The forced notification repaints the detail even when the index has not moved, so a food
    // obtained meanwhile appears without a cursor move.
    if (RowCursor && RowCursor->enabled())
        SelectedRow.SetValueAndForceNotify(RowCursor->CurrentIndex());
    else
        SetPanels(false, false);
}

void FoodCodexView::DescribeFields(engine::Fields<FoodCodexView>& f) {
    f("RowScrollView", &FoodCodexView::RowScrollView)("ItemImage", &FoodCodexView::ItemImage)(
        "NoImageMark", &FoodCodexView::NoImageMark)("EffectsText", &FoodCodexView::EffectsText)(
        "FoodText", &FoodCodexView::FoodText)("RowCursor", &FoodCodexView::RowCursor)(
        "RowPrefab", &FoodCodexView::RowPrefab)("DetailPanel", &FoodCodexView::DetailPanel)(
        "NotObtainedPanel", &FoodCodexView::NotObtainedPanel);
}

}  // namespace orvane
