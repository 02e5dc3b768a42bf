#pragma once

#include "presentation/focus/MenuCursorBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "rx/ReactiveProperty.h"

#include <memory>

namespace orvane {

// A menu cursor that publishes the item it selects, for a page that shows the item's details.
class SelectionCursor : public MenuCursorBase {
public:
    std::shared_ptr<rx::ReactiveProperty<engine::Ref<engine::GameObject>>> SelectedObject =
        std::make_shared<rx::ReactiveProperty<engine::Ref<engine::GameObject>>>();

    // The base cursor's set-up (binding and first selection), then the current item published.
    void OnEnable() override;
    void Select(const engine::Ref<engine::GameObject>& item) override;

    static void DescribeFields(engine::Fields<SelectionCursor>& f);
};

}  // namespace orvane
