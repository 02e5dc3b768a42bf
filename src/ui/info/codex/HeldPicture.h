#pragma once

#include "addressables/AsyncOperationHandle.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Sprite.h"

#include <string>

namespace orvane {

// One picture of a page, loaded synchronously by address and held until the next load or the
// release: the codex and list pages show at most one picture per slot and release what they no
// longer show.
class HeldPicture {
public:
    HeldPicture() = default;
    HeldPicture(const HeldPicture&) = delete;
    HeldPicture& operator=(const HeldPicture&) = delete;
    ~HeldPicture() { Release(); }

    // Releases the held picture, then loads the one at the address and waits for it. Null (and
    // nothing held) for an address without a location or a load that fails; a thrown failure is
    // logged.
    engine::Ref<engine::Sprite> Load(const std::string& address);
    // The held picture when it is the one at the address, else a new load.
    engine::Ref<engine::Sprite> Reuse(const std::string& address);
    void Release();

    bool IsHeld() const { return handle_.IsValid(); }
    const std::string& Address() const { return address_; }
    const engine::Ref<engine::Sprite>& Sprite() const { return sprite_; }

private:
    addressables::AsyncOperationHandle<engine::Sprite> handle_;
    engine::Ref<engine::Sprite> sprite_;
    std::string address_;
    bool loaded_ = false;
};

}  // namespace orvane
