#pragma once

#include "masterdata/tables/Combination.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "rx/Disposable.h"

namespace orvane {

class FoodNameLabel;

// Shows the name of each dish the player finds, once the floating popups have left the screen.
class FoodNameNotifier : public engine::MonoBehaviour {
public:
    engine::Ref<FoodNameLabel> label;
    // The check of the latest pending notice, or none.
    rx::Disposable waitSubscription;

    // An empty row is ignored; each notice waits for the popups on its own and fires once.
    void OnFoodApplied(const Combination& dish);

    static void DescribeFields(engine::Fields<FoodNameNotifier>& f);

protected:
    void Start() override;
};

}  // namespace orvane
