/*
 * Replaces both of the component's dictionaries with sample content built in locals, so entries
 * from before a reset do not survive.
 */
#include "foundation/core/collections/DictionarySampleComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

#include <string>

namespace orvane {

void DictionarySampleComponent::Reset() {
    tsl::ordered_map<std::string, std::string> texts;
    for (const auto& [key, value] : ResetTexts) texts.insert_or_assign(std::string(key), std::string(value));
    // CopyFrom clears texts_ and then copies each pair, so the pointer to this local is not kept.
    SetTexts(&texts);
    ObjectColorSampleDictionary colors;
    colors[engine::Ref<engine::Object>(gameObjectPtr())] = engine::Color::blue();
    colors[engine::Ref<engine::Object>(this)] = engine::Color::red();
    Colors = std::move(colors);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::DictionarySampleComponent, DictionarySampleComponent)
