#pragma once

#include "engine/core/MonoBehaviour.h"

#include <string_view>

namespace engine {
template <class T>
class MessageTable;
}

namespace orvane {

// A scene button's change to the title scene through the scene director, with the standard loading
// view and the fades. A press while the director is busy does nothing.
class GoToSceneButton : public engine::MonoBehaviour {
public:
    static constexpr std::string_view SceneName = "Title";

    // True when the switch started.
    static bool Go();
    void OnPressed() { Go(); }

    static void RegisterMessages(engine::MessageTable<GoToSceneButton>& m);
};

}  // namespace orvane
