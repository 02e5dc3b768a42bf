#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

#include <optional>

namespace orvane {

// Moves its target's object between the body layers around event scripts: the event layer while a
// script plays, the normal body layer after it. The static forms put any body on the normal layer
// or on the walk layer, where other bodies pass through it. Each layer is entered into the engine's
// layer table under its name on first use.
class LayerUtil : public engine::MonoBehaviour {
public:
    static constexpr int BodyLayer = 12;
    static constexpr const char* BodyLayerName = "Body";
    static constexpr int PassThroughLayer = 13;
    static constexpr const char* PassThroughLayerName = "BodyPassThrough";
    static constexpr int EventLayer = 14;
    static constexpr const char* EventLayerName = "BodyEvent";

    // The component whose game object changes layer.
    engine::Ref<engine::Component> Target;

    void SetNamedLayer() { Target->gameObject()->set_layer(NormalLayerIndex()); }
    void SetSecondLayer() { Target->gameObject()->set_layer(WalkLayerIndex()); }
    void SetEventLayer() { Target->gameObject()->set_layer(EventLayerIndex()); }

    static void SetNamedLayer(const engine::Ref<engine::GameObject>& body) { body->set_layer(NormalLayerIndex()); }
    static void SetSecondNamedLayer(const engine::Ref<engine::GameObject>& body) { body->set_layer(WalkLayerIndex()); }

    static int NormalLayerIndex() { return Layer(BodyLayer, BodyLayerName); }
    static int WalkLayerIndex() { return Layer(PassThroughLayer, PassThroughLayerName); }
    static int EventLayerIndex() { return Layer(EventLayer, EventLayerName); }

    static void DescribeFields(engine::Fields<LayerUtil>& f) { f("Target", &LayerUtil::Target); }

protected:
    // After the boot: follows the event player's start and end, and goes to the event layer at once
    // when a script already plays.
    void Start() override;
    void OnDestroy() override;

private:
    engine::Coroutine FollowEvents();
    static int Layer(int index, const char* name) {
        const int layer = engine::LayerMask::NameToLayer(name);
        if (layer >= 0) return layer;
        engine::LayerMask::SetLayerName(index, name);
        return index;
    }

    std::optional<engine::Event<>::HandlerId> started_;
    std::optional<engine::Event<>::HandlerId> finished_;
};

}  // namespace orvane
