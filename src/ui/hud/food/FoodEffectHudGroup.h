#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"


#include <vector>

namespace orvane {

class CombinationPanel;
class FoodBuffPanel;
class FoodEntryPanelA;
class FoodEntryPanelB;

// The HUD's food panels: single foods of two kinds, the combination panel and the buff panel. The
// panels fill it themselves when they wake.
class FoodEffectHudGroup : public engine::MonoBehaviour {
public:
    engine::Ref<CombinationPanel> combinationPanel;
    std::vector<engine::Ref<FoodEntryPanelA>> entriesA;
    std::vector<engine::Ref<FoodEntryPanelB>> entriesB;
    engine::Ref<FoodBuffPanel> buffPanel;

    // The HUD's group; none without a HUD or a group.
    static engine::Ref<FoodEffectHudGroup> Current();

};

}  // namespace orvane
