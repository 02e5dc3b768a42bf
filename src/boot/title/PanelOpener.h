#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T>
class Fields;
template <class T>
class MessageTable;
}  // namespace engine

namespace orvane {

// Shows a panel and, when it has one, selects the panel's selection.
class PanelOpener : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::GameObject> Selection;

    void Open();

    static void DescribeFields(engine::Fields<PanelOpener>& f);
    static void RegisterMessages(engine::MessageTable<PanelOpener>& m);
};

}  // namespace orvane
