#pragma once

#include "presentation/widgets/RewardIconProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/Image.h"

#include <cstdint>
#include <string_view>

namespace orvane {

// A catalogue cell: the item's icons when its id is in the game state's collection, the
// not-collected view otherwise.
class CollectionEntryCell : public RewardIconProvider {
public:
    engine::Ref<engine::GameObject> KnownView;
    engine::Ref<engine::GameObject> NotCollectedView;
    engine::Ref<engine::GameObject> Extra;
    int32_t Id = 0;
    engine::Ref<ui::Image> IconImage;
    engine::Ref<ui::Image> SecondImage;

    static bool IsCollected(int32_t id);

    // Shows the cell for the id; an id not collected also hides the extra object.
    void Setup(int32_t id, std::string_view secondImageKey, const engine::Ref<engine::GameObject>& extra);
    // The object shown exactly when the cell's id is collected.
    void ShowIfCollected(const engine::Ref<engine::GameObject>& object) const;

    static void DescribeFields(engine::Fields<CollectionEntryCell>& f) {
        f("KnownView", &CollectionEntryCell::KnownView)("NotCollectedView", &CollectionEntryCell::NotCollectedView)(
            "Extra", &CollectionEntryCell::Extra)("Id", &CollectionEntryCell::Id)(
            "IconImage", &CollectionEntryCell::IconImage)("SecondImage", &CollectionEntryCell::SecondImage);
    }
};

}  // namespace orvane
