/*
 * Owns the registry behind the game's master data and ties its life to the host's. Initialize
 * builds the registry and feeds it the catalog set, Dispose takes it down, and the calls in
 * between are passed on only while it exists.
 */
#include "masterdata/framework/MasterDataHost.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "masterdata/framework/MasterDataLoader.h"
#include "masterdata/framework/RepositoryFactory.h"

namespace orvane {

engine::Ref<MasterDataHost> MasterDataHost::Create(const engine::Ref<MasterDataCatalogSet>& catalogSet) {
    engine::Ref<engine::GameObject> object = engine::GameObject::Create(ObjectName);
    object->set_hideFlags(engine::HideFlags::HideAndDontSave);
    engine::Ref<MasterDataHost> host = object->AddComponent<MasterDataHost>();
    host->catalogSet_ = catalogSet;
    return host;
}

void MasterDataHost::Initialize() {
    // Any earlier registry is replaced, along with a loader or factory set on it. The new one is
    // stored before catalogs are registered.
    registry_ = std::make_unique<MasterDataRegistry>(std::make_shared<MasterDataLoader>(),
                                                     std::make_shared<RepositoryFactory>());
    // Without a set the registry still exists, so RegisterSource can add catalogs later.
    if (!catalogSet_) return;
    // The set is read again at each step: a catalog's registration may change it.
    for (size_t i = 0; catalogSet_ && i < catalogSet_->Catalogs.size(); ++i) {
        registry_->RegisterSource(catalogSet_->Catalogs[i]);
    }
}

void MasterDataHost::Dispose() {
    if (registry_) registry_->Clear();
    // Dropping the pointer turns the forwarding calls below into no-ops until Initialize runs
    // again.
    registry_.reset();
}

void MasterDataHost::SetLoader(std::shared_ptr<IMasterDataLoader> loader) {
    if (registry_) registry_->SetLoader(std::move(loader));
}

void MasterDataHost::SetFactory(std::shared_ptr<IRepositoryFactory> factory) {
    if (registry_) registry_->SetFactory(std::move(factory));
}

void MasterDataHost::RegisterSource(const engine::Ref<MasterDataCatalog>& catalog) {
    if (registry_) registry_->RegisterSource(catalog);
}

void MasterDataHost::LoadByName(std::string_view name) {
    if (registry_) registry_->LoadByName(name);
}

ENGINE_REGISTER_TYPE(MasterDataHost)

}  // namespace orvane
