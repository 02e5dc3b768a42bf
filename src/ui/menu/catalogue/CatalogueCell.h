#pragma once

#include "masterdata/tables/BodyData.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/Selectable.h"
#include "ui/tmp/TMP_Text.h"

#include <string>
#include <string_view>

namespace orvane {

// One row of the body catalogue: the body's name once its unlock flag is set, the placeholder
// before, and the keys its detail shows.
class CatalogueCell : public engine::MonoBehaviour {
public:
    static constexpr std::string_view LockedLabel = "? ? ?";

    engine::Ref<ui::TMP_Text> Label;
    std::string IconKey;
    std::string DescriptionKey;
    std::string UnlockFlag;
    // The body id in decimal: the key of its catalogue name.
    std::string IdText;
    engine::Ref<ui::Selectable> Button;

    // Whether the flag is set in the game state's flag store.
    static bool IsUnlocked(std::string_view flag);
    bool IsUnlocked() const { return IsUnlocked(UnlockFlag); }

    // Keeps the row's keys and labels the cell.
    void Setup(const BodyData& row);
    // Labels the cell anew: the body's catalogue name when unlocked, the placeholder otherwise.
    void RefreshLabel();
    // Explicit navigation: up to the previous cell, down to the next (none at the ends); left and
    // right keep their targets.
    void SetNavigation(const engine::Ref<CatalogueCell>& previous, const engine::Ref<CatalogueCell>& next);

    static void DescribeFields(engine::Fields<CatalogueCell>& f) {
        f("Label", &CatalogueCell::Label)("Button", &CatalogueCell::Button);
    }
};

}  // namespace orvane
