#pragma once

#include <cstdint>

#include "character/FsmCharacter.h"

namespace orvane {

// The character class of kind A, the main kind.
class KindACharacter : public FsmCharacter<KindACharacter> {
public:
    static constexpr int32_t SpecialKindA = 18;
    static constexpr int32_t SpecialKindB = 19;
    static constexpr int64_t SpecialCharacterIdA = 100901;
    static constexpr int64_t SpecialCharacterIdB = 106901;

    // Kind 18 or 19, or one of the two special character ids (read through the component
    // bundle's parameter calculator; a null access when it is missing).
    bool IsSpecialKind() const;
};

}  // namespace orvane
