#pragma once

#include "foundation/core/collections/ObjectColorSampleDictionary.h"
#include "foundation/core/collections/TextToTextDictionary.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/serialization/Fields.h"

#include <array>
#include <string_view>
#include <utility>

namespace orvane {

// Sample: a component with two serialized dictionaries. No game object uses it.
class DictionarySampleComponent : public engine::MonoBehaviour {
public:
    // The text pairs Reset puts in the text dictionary.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> ResetTexts{
        {{"greeting", "hello"}, {"farewell", "goodbye"}, {"thanks", "thank you"}}};

    const TextToTextDictionary& Texts() const { return texts_; }
    // Replaces the texts by a copy of any dictionary of text to text; null empties them.
    template <typename TSource>
    void SetTexts(const TSource* source) {
        texts_.CopyFrom(source);
    }

    ObjectColorSampleDictionary Colors;

    // The component's reset: the three texts above, and a new colour dictionary holding the own
    // game object in blue and this component in red.
    void Reset();

    static void DescribeFields(engine::Fields<DictionarySampleComponent>& f) {
        f("Texts", &DictionarySampleComponent::texts_)("Colors", &DictionarySampleComponent::Colors);
    }

private:
    TextToTextDictionary texts_;
};

}  // namespace orvane
