#pragma once

#include "engine/core/Ref.h"

namespace orvane {

class CharacterBase;

// The character kinds whose marker effect differs from the default. The action states of those
// kinds set the tests when the library loads; a test left unset holds for no character.
class MarkerCharacterKinds {
public:
    using KindTestFn = bool(const engine::Ref<CharacterBase>& character);

    static bool IsKindB(const engine::Ref<CharacterBase>& character) { return isKindB_ && isKindB_(character); }
    static bool IsKindC(const engine::Ref<CharacterBase>& character) { return isKindC_ && isKindC_(character); }

    static void SetTests(KindTestFn* isKindB, KindTestFn* isKindC) {
        isKindB_ = isKindB;
        isKindC_ = isKindC;
    }

private:
    static inline constinit KindTestFn* isKindB_ = nullptr;
    static inline constinit KindTestFn* isKindC_ = nullptr;
};

}  // namespace orvane
