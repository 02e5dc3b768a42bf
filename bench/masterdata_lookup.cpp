// A key lookup through the registry's typed access (row type slot, repository, per-source key map,
// row copy with its buffer reference), next to a bare hash-map lookup of the same keys; keys that
// all hit and keys that all miss show that a miss costs no more than a hit.
#include <benchmark/benchmark.h>

#include <flatbuffers/flatbuffers.h>

#include <random>
#include <unordered_map>
#include <vector>

#include "BenchGoals.h"
#include "engine/Engine.h"
#include "masterdata/tables/BodyData.h"
#include "masterdata/framework/MasterDataRegistry.h"
#include "masterdata/framework/RepositoryFactory.h"
#include "task/ThreadPool.h"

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

// Keys for the lookups: one of every two misses (Hits and Misses give keys that all hit or all miss).
enum class KeyMix { Half, Hits, Misses };
std::vector<int64_t> Keys(KeyMix mix = KeyMix::Half) {
    std::vector<int64_t> keys(4096);
    std::mt19937_64 random(7);
    for (auto& k : keys) {
        const int64_t row = static_cast<int64_t>(random() % RowCount);
        const bool miss = mix == KeyMix::Misses || (mix == KeyMix::Half && random() % 2 == 1);
        k = FirstId + (miss ? RowCount + row : row);
    }
    return keys;
}

// The worker threads run, as in the game, so that every benchmark copies rows with atomic reference counts.
void StartWorkers() { task::ThreadPool::WorkerCount(); }

orvane::MasterDataRegistry& Registry() {
    static orvane::MasterDataRegistry* registry = [] {
        auto* r = new orvane::MasterDataRegistry(std::make_shared<Tables>(), std::make_shared<orvane::RepositoryFactory>());
        auto catalog = engine::ScriptableObject::CreateInstance<orvane::MasterDataCatalog>();
        catalog->TypeNamespace = "orvane";
        orvane::MasterDataEntry e;
        e.FileName = "BodyData.bytes";
        e.AutoRegister = true;
        catalog->AddEntry(e);
        r->RegisterSource(catalog);
        return r;
    }();
    return *registry;
}

void RegistryGet(benchmark::State& state, KeyMix mix) {
    StartWorkers();
    const orvane::MasterDataRegistry& registry = Registry();
    const auto keys = Keys(mix);
    size_t i = 0;
    for (auto _ : state) {
        orvane::BodyData row = registry.Get<orvane::BodyData>(keys[i++ & 4095]);
        benchmark::DoNotOptimize(row.Position());
    }
}
BENCHMARK_CAPTURE(RegistryGet, half, KeyMix::Half);
BENCHMARK_CAPTURE(RegistryGet, hits, KeyMix::Hits);
BENCHMARK_CAPTURE(RegistryGet, misses, KeyMix::Misses);

void BareHashMap(benchmark::State& state) {
    StartWorkers();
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

// The same bare map holding the rows themselves, so each hit copies a row with its buffer reference.
void BareHashMapOfRows(benchmark::State& state) {
    StartWorkers();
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

// The lookup by key against the bare lookup; the same against the bare map that also copies each
// row it finds (a row holds a reference to its buffer: two atomic counts per hit); a lookup that
// misses (no row to copy) against the bare lookup; and a miss against a hit.
ORVANE_BENCH_GOAL("RegistryGet/half", "BareHashMap", 2.0);
ORVANE_BENCH_GOAL("RegistryGet/half", "BareHashMapOfRows", 2.0);
ORVANE_BENCH_GOAL("RegistryGet/misses", "BareHashMap", 2.0);
ORVANE_BENCH_GOAL("RegistryGet/misses", "RegistryGet/hits", 1.0);

}  // namespace

ORVANE_BENCH_MAIN();
