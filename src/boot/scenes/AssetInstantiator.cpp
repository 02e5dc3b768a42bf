/*
 * Instantiates addressable prefabs under the parent object, one alone or four in turn. The public
 * calls start a task and forget it, so a caller gets no sign of completion or failure. The group
 * awaits each asset before the next, and an exception from one ends the group there.
 */
#include "boot/scenes/AssetInstantiator.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::AssetInstantiator, AssetInstantiator)

namespace orvane {

task::Task<void> AssetInstantiator::InstantiateAsync(addressables::AssetReference& reference) {
    auto handle = reference.InstantiateAsync(engine::Vector3(0, 0, 0), engine::Quaternion::identity(),
                                             Parent->transformPtr());
    co_await handle;
    if (handle.Status() == addressables::AsyncOperationStatus::Failed) {
        // The operation's own exception is passed on when there is one; otherwise the message
        // names the asset's runtime key.
        if (const std::exception_ptr error = handle.OperationException()) std::rethrow_exception(error);
        throw addressables::OperationException("instantiation failed: " + reference.RuntimeKey());
    }
}

task::Task<void> AssetInstantiator::InstantiateGroupAsync() {
    const engine::Ref<AssetInstantiator> self(this);
    for (addressables::AssetReference& reference : GroupAssets) {
        // The instantiator went away while an instance was made.
        if (!self) co_return;
        co_await InstantiateAsync(reference);
    }
}

void AssetInstantiator::InstantiateGroup() { InstantiateGroupAsync().Forget(); }

void AssetInstantiator::InstantiateSingle() { InstantiateAsync(SingleAsset).Forget(); }

}  // namespace orvane
