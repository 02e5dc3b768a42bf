// Arbitrary text as a battle phase table asset or a battle phase row asset, through the data-asset
// loader the catalog uses; a row that loads becomes a phase row or is refused with
// std::runtime_error. The first byte picks the asset type.

#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "FuzzSupport.h"
#include "engine/content/AssetFiles.h"
#include "foundation/character/BattlePhaseRow.h"
#include "foundation/character/BattlePhaseRowAsset.h"
#include "foundation/character/BattlePhaseTableAsset.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::Quiet();
  const fuzzing::Split in = fuzzing::Select(data, size);
  const bool row = in.selector % 2 == 1;
  const auto file = fuzzing::Write(fuzzing::Scratch() / "phase.json", in.rest);
  engine::AssetFiles::Loaded loaded =
      engine::AssetFiles::DataAsset(file, row ? "BattlePhaseRowAsset" : "BattlePhaseTableAsset");
  FUZZ_CHECK(loaded.asset || !loaded.error.empty());
  if (!loaded.asset || !row) return 0;
  const auto* asset = dynamic_cast<const orvane::BattlePhaseRowAsset*>(loaded.asset.get());
  FUZZ_CHECK(asset != nullptr);
  try {
    const orvane::BattlePhaseRow phaseRow(*asset);
    FUZZ_CHECK(phaseRow.Ids().size() == asset->Values.size());
  } catch (const std::runtime_error&) {
  }
  return 0;
}
