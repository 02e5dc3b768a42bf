#pragma once

#include "ui/info/codex/FoodListCatalog.h"
#include "ui/info/codex/FoodListView.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "rx/Disposable.h"

#include <cstdint>
#include <memory>

namespace engine {
template <class T>
class Fields;
}  // namespace engine

namespace orvane {

// The recipe list page: the rows are built once, and each enable refreshes what is discovered and
// follows the view's selection until the page is disabled.
class FoodListPage : public engine::MonoBehaviour {
public:
    engine::Ref<FoodListView> View;

    const FoodListCatalog* Catalog() const { return catalog_.get(); }

    void OnSelectedChanged(int32_t index);

    void OnEnable() override;
    void OnDisable() override { subscriptions_.Clear(); }

    static void DescribeFields(engine::Fields<FoodListPage>& f);

private:
    std::unique_ptr<FoodListCatalog> catalog_;
    rx::CompositeDisposable subscriptions_;
};

}  // namespace orvane
