#pragma once

#include "engine/core/Ref.h"

namespace orvane {

class CharacterBase;

// The body a soul's owner drives, as the soul's status set-up reads it: the kind-D character's
// driven body. The kind-D states set the getter when the library loads; unset, or for an owner that
// is no kind-D character, there is no body.
class SoulDrivenBody {
public:
    using GetterFn = engine::Ref<CharacterBase>(CharacterBase* owner);

    static engine::Ref<CharacterBase> Of(CharacterBase* owner) { return getter_ ? getter_(owner) : nullptr; }
    static void SetGetter(GetterFn* getter) { getter_ = getter; }

private:
    static inline constinit GetterFn* getter_ = nullptr;
};

}  // namespace orvane
