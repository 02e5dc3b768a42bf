#pragma once

#include "event/ScriptArgs.h"

#include "addressables/Addressables.h"
#include "addressables/AsyncOperationHandle.h"
#include "engine/core/Ref.h"
#include "task/Task.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace orvane {

// The one asset a command loads while its script prepares, held by the command until the script
// ends. The asset argument is read raw (the cursor stays); a missing or empty one loads nothing.
template <class TAsset>
class AssetPreload {
public:
    using Address = std::string (*)(std::string_view name);

    AssetPreload(std::ptrdiff_t assetArgument, Address address) : assetArgument_(assetArgument), address_(address) {}

    // Starts the load at the address of the argument's text and waits for it; a failed load leaves
    // a handle without an asset.
    task::Task<void> Load(const ScriptArgs& args) {
        const auto name = args.Get(assetArgument_);
        if (!name || name->empty()) co_return;
        handle_ = addressables::Addressables::LoadAssetAsync<TAsset>(address_(*name));
        const auto load = handle_;
        co_await load;
    }
    // The loaded asset; null without a load, before it is done, after a failure or the release.
    engine::Ref<TAsset> Asset() const {
        if (!handle_.IsValid() || !handle_.IsDone()) return {};
        return handle_.Result();
    }
    // Releases a held load once.
    void Release() {
        if (handle_.IsValid()) addressables::Addressables::Release(handle_);
        handle_ = {};
    }
    const addressables::AsyncOperationHandle<TAsset>& Handle() const { return handle_; }

private:
    std::ptrdiff_t assetArgument_;
    Address address_;
    addressables::AsyncOperationHandle<TAsset> handle_;
};

}  // namespace orvane
