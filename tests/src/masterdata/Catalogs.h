#pragma once
// Catalog assets and data folders for the master-data tests.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <flatbuffers/flatbuffers.h>
#include <gtest/gtest.h>

#include "addressables/Addressables.h"
#include "engine/Engine.h"
#include "masterdata/framework/MasterDataCatalog.h"
#include "masterdata/framework/MasterDataCatalogSet.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/framework/MasterDataTables.h"
#include "masterdata/framework/RepositoryFactory.h"
#include "masterdata/framework/RowType.h"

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

// A list buffer holding rows built with the generated object API, in the stored form.
template <class Row>
std::vector<uint8_t> ListBytes(const std::vector<typename Row::Table::NativeTableType>& rows) {
    flatbuffers::FlatBufferBuilder b;
    std::vector<flatbuffers::Offset<typename Row::Table>> offsets;
    for (const auto& row : rows) offsets.push_back(Row::Table::Pack(b, &row));
    const auto data = b.CreateVector(offsets);
    const auto start = b.StartTable();
    b.AddOffset(flatbuffers::FieldIndexToOffset(0), data);
    b.Finish(flatbuffers::Offset<typename Row::ListTable>(b.EndTable(start)));
    return {b.GetBufferPointer(), b.GetBufferPointer() + b.GetSize()};
}

// A table of the bundled content: known by name to the factory with its row type and repository,
// and served by the host with at least two rows, the first found again by its key.
template <class T>
void ExpectBundledTable(const orvane::MasterDataHost& host, const orvane::MasterDataCatalog& catalog) {
    using namespace orvane;
    const std::string name(T::TableName);
    EXPECT_TRUE(MasterDataTables::IsTable(name)) << name;
    EXPECT_EQ(RepositoryFactory::ResolveRowType("orvane", name), &RowTypeOf<T>()) << name;
    const auto* repositoryType = RepositoryFactory::ResolveRepositoryType("orvane", name);
    ASSERT_NE(repositoryType, nullptr) << name;
    EXPECT_EQ(repositoryType->FullName, "orvane." + name + "Repository");
    RepositoryFactory factory;
    const RowType* rowType = nullptr;
    auto repository = factory.Create(catalog, Entry(name + ".bytes"), rowType);
    EXPECT_EQ(rowType, &RowTypeOf<T>()) << name;
    EXPECT_NE(dynamic_cast<IRowRepository<T>*>(repository.get()), nullptr) << name;
    auto all = host.GetAll<T>();
    ASSERT_TRUE(all) << name;
    EXPECT_GE(all->size(), 2u) << name;
    const T first = all->front();
    EXPECT_EQ(host.Get<T>(first.KeyValue()).Position(), first.Position()) << name;
}

}  // namespace mdtest
