// A key lookup through the registry's typed access (row type slot, repository, per-source key map,
// row copy with its buffer reference), next to a bare hash-map lookup of the same keys.
#include <benchmark/benchmark.h>

#include <flatbuffers/flatbuffers.h>

#include <random>
#include <unordered_map>
#include <vector>

#include "engine/Engine.h"
#include "masterdata/BodyData.h"
#include "masterdata/MasterDataRegistry.h"
#include "masterdata/RepositoryFactory.h"

namespace {

constexpr int64_t RowCount = 1000;
constexpr int64_t FirstId = 10000000000;

std::vector<uint8_t> BodyTable() {
    flatbuffers::FlatBufferBuilder b;
    std::vector<flatbuffers::Offset<orvane::masterdata::BodyData>> rows;
    for (int64_t i = 0; i < RowCount; ++i) {
        rows.push_back(orvane::masterdata::CreateBodyDataDirect(b, FirstId + i, "body", 1, "sound"));
    }
    b.Finish(orvane::masterdata::CreateBodyDataList(b, b.CreateVector(rows)));
    return {b.GetBufferPointer(), b.GetBufferPointer() + b.GetSize()};
}

// Serves the generated table for every entry.
class Tables final : public orvane::IMasterDataLoader {
public:
    orvane::ByteBufferPtr Load(const orvane::MasterDataCatalog&, const orvane::MasterDataEntry&) override {
        return std::make_shared<const orvane::ByteBuffer>(BodyTable());
    }
};

std::vector<int64_t> Keys() {
    std::vector<int64_t> keys(4096);
    std::mt19937_64 random(7);
    for (auto& k : keys) k = FirstId + static_cast<int64_t>(random() % RowCount * 2);  // half of them miss
    return keys;
}

void RegistryGet(benchmark::State& state) {
    orvane::MasterDataRegistry registry(std::make_shared<Tables>(), std::make_shared<orvane::RepositoryFactory>());
    auto catalog = engine::ScriptableObject::CreateInstance<orvane::MasterDataCatalog>();
    catalog->TypeNamespace = "orvane";
    orvane::MasterDataEntry e;
    e.FileName = "BodyData.bytes";
    e.AutoRegister = true;
    catalog->AddEntry(e);
    registry.RegisterSource(catalog);
    const auto keys = Keys();
    size_t i = 0;
    for (auto _ : state) {
        orvane::BodyData row = registry.Get<orvane::BodyData>(keys[i++ & 4095]);
        benchmark::DoNotOptimize(row.Position());
    }
}
BENCHMARK(RegistryGet);

void BareHashMap(benchmark::State& state) {
    std::unordered_map<int64_t, uint32_t> map;
    for (int64_t i = 0; i < RowCount; ++i) map.emplace(FirstId + i, static_cast<uint32_t>(i));
    const auto keys = Keys();
    size_t i = 0;
    for (auto _ : state) {
        auto it = map.find(keys[i++ & 4095]);
        uint32_t v = it == map.end() ? 0 : it->second;
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BareHashMap);

}  // namespace

namespace {

// The same bare map holding the rows themselves, so each hit copies a row with its buffer reference.
void BareHashMapOfRows(benchmark::State& state) {
    auto buffer = std::make_shared<const orvane::ByteBuffer>(BodyTable());
    std::unordered_map<int64_t, orvane::BodyData> map;
    for (int64_t i = 0; i < RowCount; ++i) map.emplace(FirstId + i, orvane::BodyData(buffer, static_cast<uint32_t>(i)));
    const auto keys = Keys();
    size_t i = 0;
    for (auto _ : state) {
        auto it = map.find(keys[i++ & 4095]);
        orvane::BodyData row = it == map.end() ? orvane::BodyData() : it->second;
        benchmark::DoNotOptimize(row.Position());
    }
}
BENCHMARK(BareHashMapOfRows);

}  // namespace
