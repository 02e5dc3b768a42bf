// Loading every table of the bundled master data through the catalog and the file route (reads
// side by side on the workers, verification, key index), next to reading the same files' bytes on
// the main thread, and to the same worker reads waited on one after the other.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "BenchGoals.h"
#include "engine/Engine.h"
#include "masterdata/tables/BodyData.h"
#include "masterdata/framework/MasterDataLoader.h"
#include "masterdata/framework/MasterDataRegistry.h"
#include "masterdata/framework/RepositoryFactory.h"

namespace {

namespace fs = std::filesystem;

// A catalog of every table file of the bundled content.
engine::Ref<orvane::MasterDataCatalog> BundledCatalog() {
  engine::Application::SetDataPath(ORVANE_TEST_CONTENT);
  static engine::Ref<orvane::MasterDataCatalog> catalog = [] {
    auto c = engine::ScriptableObject::CreateInstance<orvane::MasterDataCatalog>();
    c->Folder = "masterdata";
    c->TypeNamespace = "orvane";
    for (const auto& file : fs::directory_iterator(fs::path(ORVANE_TEST_CONTENT) / "masterdata")) {
      if (file.path().extension() != ".bytes") continue;
      orvane::MasterDataEntry e;
      e.FileName = file.path().filename().string();
      e.AutoRegister = true;
      c->AddEntry(std::move(e));
    }
    return c;
  }();
  return catalog;
}

std::vector<fs::path> Files() {
  std::vector<fs::path> files;
  for (const auto& e : BundledCatalog()->Entries())
    files.push_back(fs::path(ORVANE_TEST_CONTENT) / "masterdata" / e->FileName);
  return files;
}

void LoadAllTables(benchmark::State& state) {
  auto catalog = BundledCatalog();
  size_t rows = 0;
  for (auto _ : state) {
    orvane::MasterDataRegistry registry(std::make_shared<orvane::MasterDataLoader>(),
                                        std::make_shared<orvane::RepositoryFactory>());
    registry.RegisterSource(catalog);
    rows = registry.GetAll<orvane::BodyData>()->size();
    benchmark::DoNotOptimize(rows);
  }
  state.counters["tables"] = static_cast<double>(catalog->Entries().size());
  state.counters["bodyRows"] = static_cast<double>(rows);
}
BENCHMARK(LoadAllTables);

// The baseline: each file opened and read whole, in one read of its size.
void ReadFileBytes(benchmark::State& state) {
  const auto files = Files();
  for (auto _ : state) {
    for (const auto& path : files) {
      std::ifstream in(path, std::ios::binary);
      std::vector<uint8_t> bytes(fs::file_size(path));
      in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
      benchmark::DoNotOptimize(bytes.data());
    }
  }
}
BENCHMARK(ReadFileBytes);

// What loading cost before the reads ran side by side: one worker round trip per file, in turn.
void ReadFileBytesOnWorkerInTurn(benchmark::State& state) {
  const auto files = Files();
  for (auto _ : state) {
    for (const auto& path : files) {
      auto result = orvane::FileRead::Start(path).Wait();
      benchmark::DoNotOptimize(result.Bytes.data());
    }
  }
}
BENCHMARK(ReadFileBytesOnWorkerInTurn);

ORVANE_BENCH_GOAL("LoadAllTables", "ReadFileBytes", 2.0);

}  // namespace

ORVANE_BENCH_MAIN();
