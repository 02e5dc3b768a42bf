#pragma once

#include "masterdata/tables/Combination.h"
#include "presentation/focus/CursorTargetHighlight.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class Fields;
}  // namespace engine

namespace orvane {

// A list row over a recipe whose name stays hidden (the placeholder) until revealed, with explicit
// up and down navigation to its neighbours.
class NavigableRow : public engine::MonoBehaviour {
public:
    engine::Ref<CursorTargetHighlight> Button;

    const Combination& Record() const { return record_; }
    void SetRecord(Combination record) { record_ = record; }
    bool Revealed() const { return revealed_; }

    // Stores the recipe, hidden.
    void SetData(Combination record);
    // The label shows the recipe's name when revealed, else the placeholder.
    void SetRevealed(bool revealed);
    void SetVerticalNavigation(const engine::Ref<NavigableRow>& above, const engine::Ref<NavigableRow>& below);

    static void DescribeFields(engine::Fields<NavigableRow>& f);

private:
    Combination record_;
    bool revealed_ = false;
};

}  // namespace orvane
