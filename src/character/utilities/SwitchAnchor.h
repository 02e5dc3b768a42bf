#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// Carried by a character the kind-D character can enter: Point marks where it enters.
class SwitchAnchor : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> Point;

    static void DescribeFields(engine::Fields<SwitchAnchor>& f) { f("Point", &SwitchAnchor::Point); }
};

}  // namespace orvane
