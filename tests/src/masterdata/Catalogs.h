#pragma once
// Catalog assets and data folders for the master-data tests.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "addressables/Addressables.h"
#include "engine/Engine.h"
#include "masterdata/MasterDataCatalog.h"
#include "masterdata/MasterDataCatalogSet.h"
#include "masterdata/MasterDataHost.h"

namespace mdtest {

inline orvane::MasterDataEntry Entry(std::string fileName, bool autoRegister = true, std::string nameKey = {}) {
    orvane::MasterDataEntry e;
    e.FileName = std::move(fileName);
    e.AutoRegister = autoRegister;
    e.NameKey = std::move(nameKey);
    return e;
}

inline engine::Ref<orvane::MasterDataCatalog> Catalog(std::string folder, std::vector<orvane::MasterDataEntry> entries,
                                                      std::string typeNamespace = "orvane") {
    auto catalog = engine::ScriptableObject::CreateInstance<orvane::MasterDataCatalog>();
    catalog->Folder = std::move(folder);
    catalog->TypeNamespace = std::move(typeNamespace);
    for (auto& e : entries) catalog->AddEntry(std::move(e));
    return catalog;
}

inline engine::Ref<orvane::MasterDataCatalogSet> Set(std::vector<engine::Ref<orvane::MasterDataCatalog>> catalogs) {
    auto set = engine::ScriptableObject::CreateInstance<orvane::MasterDataCatalogSet>();
    set->Catalogs = std::move(catalogs);
    return set;
}

// A host that wakes with its catalog set, as one saved with its object in a scene does.
inline engine::Ref<orvane::MasterDataHost> Host(const engine::Ref<orvane::MasterDataCatalogSet>& set) {
    auto object = engine::GameObject::Create("Host");
    object->SetActive(false);
    auto host = object->AddComponent<orvane::MasterDataHost>();
    host->SetCatalogSet(set);
    object->SetActive(true);
    return host;
}

// A fresh data folder for this process, set as the application's data folder.
inline std::filesystem::path DataFolder() {
    auto dir = std::filesystem::temp_directory_path() / ("orvane-md-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "tables");
    engine::Application::SetDataPath(dir);
    return dir;
}

inline void WriteFile(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A host over the bundled catalog set, as the game loads it by address.
inline engine::Ref<orvane::MasterDataHost> BundledHost() {
    engine::Application::SetDataPath(ORVANE_TEST_CONTENT);
    addressables::Addressables::InitializeAsync().WaitForCompletion();
    auto set = addressables::Addressables::LoadAssetAsync<orvane::MasterDataCatalogSet>(
                   orvane::MasterDataHost::CatalogSetAddress)
                   .WaitForCompletion();
    return set ? Host(set) : engine::Ref<orvane::MasterDataHost>();
}

// The number of rows of a table in a host; 0 when it has no such table.
template <class T>
size_t Count(const orvane::MasterDataHost& host) {
    const auto all = host.GetAll<T>();
    return all ? all->size() : 0;
}

}  // namespace mdtest
