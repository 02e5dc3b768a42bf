#pragma once

#include "ui/info/codex/FoodCodexModel.h"
#include "ui/info/codex/FoodCodexView.h"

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

// The food codex page: builds the model once, relabels the view's rows at each opening and shows
// the detail of the row the view reports. Its enable and disable routines open and close it.
class FoodCodexScreen : public engine::MonoBehaviour {
public:
    engine::Ref<FoodCodexView> View;

    const FoodCodexModel* Model() const { return model_.get(); }
    int SubscriptionCount() const { return subscriptions_.Count(); }

    void Open();
    void ResetCursor();
    void Close();
    // A row outside the codex (an empty codex) shows nothing.
    void OnRow(int32_t rowIndex);

    void OnEnable() override { Open(); }
    void OnDisable() override { Close(); }

    static void DescribeFields(engine::Fields<FoodCodexScreen>& f);

private:
    std::unique_ptr<FoodCodexModel> model_;
    rx::CompositeDisposable subscriptions_;
};

}  // namespace orvane
