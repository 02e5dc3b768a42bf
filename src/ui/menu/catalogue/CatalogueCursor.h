#pragma once

#include "presentation/focus/MenuCursorBase.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/serialization/Fields.h"

#include <cstdint>

namespace orvane {

// The catalogue list's cursor: the row it stands on and that row's index. While reselecting and not
// locked it follows the UI selection among the rows beside its target (the children of one
// parent, whose order is the row order).
class CatalogueCursor : public MenuCursorBase {
public:
    engine::Ref<engine::Transform> Target;
    int32_t RowIndex = 0;

    static void DescribeFields(engine::Fields<CatalogueCursor>& f) {
        f.Base<MenuCursorBase>()("Target", &CatalogueCursor::Target)("RowIndex", &CatalogueCursor::RowIndex);
    }

    void UpdateSelection() override;
};

}  // namespace orvane
