#pragma once

#include "engine/core/ScriptableObject.h"

namespace orvane {

class HighlightEffect;

// One stored look of a highlight. The look's settings join with the highlight renderer; for now a
// profile is the identity the character framework switches between.
class HighlightProfile : public engine::ScriptableObject {
public:
    // Loads the profile's settings into the effect.
    void Load(HighlightEffect& /*effect*/) const {}
    // Saves the effect's settings into the profile.
    void Save(const HighlightEffect& /*effect*/) {}
};

}  // namespace orvane
