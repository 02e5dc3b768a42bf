/*
 * Switches a game object on in answer to a message: RegisterMessages binds the name "Show" to the
 * method that activates Target.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
template <class T>
class Fields;
}  // namespace engine

namespace orvane {

// Activates its target (a target of UI events).
class ShowObjectAction : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> Target;

    // An unset target makes the call do nothing.
    void Show() {
        if (Target) Target->SetActive(true);
    }

    static void DescribeFields(engine::Fields<ShowObjectAction>& f);
    static void RegisterMessages(engine::MessageTable<ShowObjectAction>& m) { m.Add("Show", &ShowObjectAction::Show); }
};

}  // namespace orvane
