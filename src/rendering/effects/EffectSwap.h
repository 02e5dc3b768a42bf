#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

#include <vector>

namespace engine {
template <class T>
class MessageTable;
}  // namespace engine

namespace orvane {

// Swaps its object's mesh for effect objects and back: showing hides the mesh and freezes the body,
// hiding brings both back. Called by name (animation events and similar).
class EffectSwap : public engine::MonoBehaviour {
public:
    static constexpr const char* ShowMethodName = "ShowEffect";
    static constexpr const char* HideMethodName = "HideEffect";

    std::vector<engine::Ref<engine::GameObject>> effectObjects;
    bool shown = false;

    void ShowEffect();
    void HideEffect();

    static void DescribeFields(engine::Fields<EffectSwap>& f) { f("effectObjects", &EffectSwap::effectObjects); }
    static void RegisterMessages(engine::MessageTable<EffectSwap>& m);

private:
    void Swap(bool showEffect);
};

}  // namespace orvane
