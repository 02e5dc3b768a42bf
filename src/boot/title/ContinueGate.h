#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T>
class Fields;
}  // namespace engine

namespace ui {
class Selectable;
}

namespace orvane {

// When it starts: the continue button can be pressed only when a save exists; without one it stays
// visible but not interactable, and the focus goes to the fallback.
class ContinueGate : public engine::MonoBehaviour {
public:
    engine::Ref<ui::Selectable> ContinueButton;
    engine::Ref<engine::GameObject> Fallback;

    void Apply();
    void Start() override { Apply(); }

    static void DescribeFields(engine::Fields<ContinueGate>& f);
};

}  // namespace orvane
