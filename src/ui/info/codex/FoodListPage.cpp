/*
 * Drives the recipe list: the first enable with a view builds the catalogue and the rows, and each
 * such enable refreshes them and then subscribes to the selected index, whose changes go back to
 * the view.
 */
#include "ui/info/codex/FoodListPage.h"

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::FoodListPage, FoodListPage)

namespace orvane {

void FoodListPage::OnEnable() {
    subscriptions_.Clear();
    if (!View) return;
    // The catalogue doubles as the mark that the rows exist: Build appends, so running it again
    // would double the list.
    if (!catalog_) {
        catalog_ = std::make_unique<FoodListCatalog>();
        View->Build(catalog_->Recipes());
    }
    View->Refresh();
    engine::Ref<FoodListPage> self(this);
    subscriptions_.Add(View->SelectedIndex.Subscribe([self](const int32_t& index) {
        if (self) self->OnSelectedChanged(index);
    }));
}

void FoodListPage::OnSelectedChanged(int32_t) {
    if (View) View->OnSelectionChanged();
}

void FoodListPage::DescribeFields(engine::Fields<FoodListPage>& f) { f("View", &FoodListPage::View); }

}  // namespace orvane
