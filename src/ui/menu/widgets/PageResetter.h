#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class Fields;
template <class T>
class MessageTable;
}  // namespace engine

namespace orvane {

// Shows the first of six pages and hides the others.
class PageResetter : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> Object1, Object2, Object3, Object4, Object5, Object6;

    void ShowFirst();

    static void DescribeFields(engine::Fields<PageResetter>& f);
    // The menus reach ShowFirst by name (a button's click).
    static void RegisterMessages(engine::MessageTable<PageResetter>& m);
};

}  // namespace orvane
