#pragma once

#include "foundation/core/collections/TextToPrefabDictionary.h"

#include "engine/core/ScriptableObject.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// The effect pool's table: effect name to particle-effect prefab, in table order.
class EffectPrefabTable : public engine::ScriptableObject {
public:
    TextToPrefabDictionary Effects;

    static void DescribeFields(engine::Fields<EffectPrefabTable>& f) { f("Effects", &EffectPrefabTable::Effects); }
};

}  // namespace orvane
