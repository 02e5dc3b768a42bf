#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"

namespace orvane {

// The two layers a character's body object switches between: the normal body layer, and the one
// that lets other bodies pass through it.
class LayerUtil {
public:
    static constexpr int BodyLayer = 10;
    static constexpr const char* BodyLayerName = "Body";
    static constexpr int PassThroughLayer = 11;
    static constexpr const char* PassThroughLayerName = "BodyPassThrough";

    static void SetNamedLayer(const engine::Ref<engine::GameObject>& body) { body->set_layer(Layer(BodyLayer, BodyLayerName)); }
    static void SetSecondNamedLayer(const engine::Ref<engine::GameObject>& body) {
        body->set_layer(Layer(PassThroughLayer, PassThroughLayerName));
    }

private:
    static int Layer(int index, const char* name) {
        const int layer = engine::LayerMask::NameToLayer(name);
        if (layer >= 0) return layer;
        engine::LayerMask::SetLayerName(index, name);
        return index;
    }
};

}  // namespace orvane
