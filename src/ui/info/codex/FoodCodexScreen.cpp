/*
 * Connects the food codex's rows to its view: opening builds the rows and subscribes to the
 * selected index, a reported index comes back through OnRow, and closing ends the subscription and
 * releases the picture.
 */
#include "ui/info/codex/FoodCodexScreen.h"

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::FoodCodexScreen, FoodCodexScreen)

namespace orvane {

void FoodCodexScreen::Open() {
    // Dropping the old subscription first keeps a second Open from handling a row twice, and
    // Build's reset to row 0 from reaching OnRow early.
    subscriptions_.Clear();
    if (!model_) model_ = std::make_unique<FoodCodexModel>();
    if (!View) return;
    View->Build(model_->Rows());
    engine::Ref<FoodCodexScreen> self(this);
    subscriptions_.Add(View->SelectedRow.Subscribe([self](const int32_t& row) {
        if (self) self->OnRow(row);
    }));
}

void FoodCodexScreen::ResetCursor() {
    if (View) View->ResetCursor();
}

void FoodCodexScreen::Close() {
    subscriptions_.Clear();
    if (View) View->ReleasePicture();
}

void FoodCodexScreen::OnRow(int32_t rowIndex) {
    if (!View || !model_) return;
    if (!model_->HasRow(rowIndex)) {
        View->ShowNothing();
        return;
    }
    View->ShowDetail(model_->GetRow(rowIndex));
}

void FoodCodexScreen::DescribeFields(engine::Fields<FoodCodexScreen>& f) { f("View", &FoodCodexScreen::View); }

}  // namespace orvane
