#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/RectTransform.h"

#include <string_view>

namespace engine {
template <class T>
class MessageTable;
}  // namespace engine

namespace orvane {

// A caption panel that is wide with its content shown, or narrow with it hidden: wide during a quest
// or once its flag has a count, narrow otherwise. Only the panel's width changes.
class CaptionWidthPanel : public engine::MonoBehaviour {
public:
    static constexpr float ExpandedWidth = 640.0f;
    static constexpr float CollapsedWidth = 199.0f;
    // The flag whose count opens the panel outside a quest.
    static constexpr std::string_view OpenFlag = "CaptionPanelOpen";

    engine::Ref<engine::GameObject> Content;
    engine::Ref<ui::RectTransform> Panel;

    void Refresh();
    void SetExpanded(bool expanded);
    // Whether the flag store's totals hold the flag.
    static bool HasFlag(std::string_view name);

    static void RegisterMessages(engine::MessageTable<CaptionWidthPanel>& m);

    static void DescribeFields(engine::Fields<CaptionWidthPanel>& f) {
        f("Content", &CaptionWidthPanel::Content)("Panel", &CaptionWidthPanel::Panel);
    }
};

}  // namespace orvane
