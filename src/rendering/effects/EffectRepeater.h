#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

namespace engine {
template <class T>
class MessageTable;
}  // namespace engine

namespace orvane {

// Replays its target every `interval` seconds from start by deactivating and reactivating it; an
// interval of 0 replays it once.
class EffectRepeater : public engine::MonoBehaviour {
public:
    // The replay, invoked by name.
    static constexpr const char* RestartMethodName = "Restart";

    float interval = 5.0f;
    engine::Ref<engine::GameObject> target;

    void Restart();

    static void DescribeFields(engine::Fields<EffectRepeater>& f) {
        f("interval", &EffectRepeater::interval)("target", &EffectRepeater::target);
    }
    static void RegisterMessages(engine::MessageTable<EffectRepeater>& m);

protected:
    void Start() override;
};

}  // namespace orvane
