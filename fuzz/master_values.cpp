// Master data of any values under a running game. The first byte picks a bundled table, whose rows
// are replaced by rows built from the rest of the input (valid buffers of the table's schema, so
// every field is reachable); then, in the field of a new game, the player's body is set up again
// from the table (a body id and variant of the input), its drops are drawn, it takes an attack
// command (its stamina cost) and an item is used. The bundled rows come back after each input.
// Tables of any values must give errors or fallbacks, never a crash, a hang or an escaped exception.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "GameSession.h"
#include "boot/scenes/SceneRoot.h"
#include "character/presentation/transitions/CaptureFadeInTransition.h"
#include "character/presentation/transitions/CaptureFadeOutTransition.h"
#include "character/presentation/transitions/ProgressTextLoadingView.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "gameplay/BattleTableLookup.h"
#include "gameplay/DropSpawner.h"
#include "gameplay/ItemEffect.h"
#include "gameplay/ItemService.h"
#include "gameplay/effects/ItemEffectTableCache.h"
#include "masterdata/framework/MasterDataLoader.h"
#include "masterdata/tables/AffectionData.h"
#include "masterdata/tables/AtlasData.h"
#include "masterdata/tables/BodyBasicParamater.h"
#include "masterdata/tables/BodyData.h"
#include "masterdata/tables/BodyMasteryData.h"
#include "masterdata/tables/BodyMasteryGroupData.h"
#include "masterdata/tables/BodySubParamater.h"
#include "masterdata/tables/BodyTag.h"
#include "masterdata/tables/BuffSkill.h"
#include "masterdata/tables/BuffSkillEffect.h"
#include "masterdata/tables/ChartConnectionData.h"
#include "masterdata/tables/ChartCurrentLocationFlags.h"
#include "masterdata/tables/ChartGlowingFlags.h"
#include "masterdata/tables/ChartOpeningFlags.h"
#include "masterdata/tables/ChartUnitData.h"
#include "masterdata/tables/Combination.h"
#include "masterdata/tables/CommandSkillData.h"
#include "masterdata/tables/DropItemTableData.h"
#include "masterdata/tables/DropMoneyTableData.h"
#include "masterdata/tables/DropTableData.h"
#include "masterdata/tables/DropTableGroupData.h"
#include "masterdata/tables/EnemyGroup.h"
#include "masterdata/tables/FoodData.h"
#include "masterdata/tables/FoodShopData.h"
#include "masterdata/tables/GambleMoneyData.h"
#include "masterdata/tables/GaugeData.h"
#include "masterdata/tables/GaugeTypeData.h"
#include "masterdata/tables/ItemData.h"
#include "masterdata/tables/ItemEffectData.h"
#include "masterdata/tables/ItemEffectGroupData.h"
#include "masterdata/tables/ItemShopData.h"
#include "masterdata/tables/KindWeapon.h"
#include "masterdata/tables/MapData.h"
#include "masterdata/tables/MapEventData.h"
#include "masterdata/tables/MapNpcData.h"
#include "masterdata/tables/MapObjectData.h"
#include "masterdata/tables/MapRelationData.h"
#include "masterdata/tables/ParamaterGroup.h"
#include "masterdata/tables/PassiveSkill.h"
#include "masterdata/tables/PassiveSkillLottery.h"
#include "masterdata/tables/PassiveSkillNumberLottery.h"
#include "masterdata/tables/PossessionGroup.h"
#include "masterdata/tables/QuestChara.h"
#include "masterdata/tables/QuestData.h"
#include "masterdata/tables/QuestEventlist.h"
#include "masterdata/tables/QuestRewardData.h"
#include "masterdata/tables/QuestRewardSoulSkillData.h"
#include "masterdata/tables/Rarity.h"
#include "masterdata/tables/RarityLottery.h"
#include "masterdata/tables/ResidualThoughtsQuestChangeEventChara.h"
#include "masterdata/tables/ResidualThoughtsQuestData.h"
#include "masterdata/tables/ResidualThoughtsQuestEventlist.h"
#include "masterdata/tables/ResidualThoughtsQuestRewardData.h"
#include "masterdata/tables/SkillData.h"
#include "masterdata/tables/SoulLevelGrowthData.h"
#include "masterdata/tables/SoulLifeGrowthData.h"
#include "masterdata/tables/SoulParamater.h"
#include "masterdata/tables/SoulPossetionGrowthData.h"
#include "masterdata/tables/SoulPurifiGrowthData.h"
#include "masterdata/tables/SoulSkill.h"
#include "masterdata/tables/SoulSkillGrowthData.h"
#include "masterdata/tables/SoulSpChargeGrowthData.h"
#include "masterdata/tables/SoulStaminaGrowthData.h"
#include "masterdata/tables/SoulStrengthGrowthData.h"
#include "masterdata/tables/SoulTrunkGrowthData.h"
#include "masterdata/tables/SpecialAttackEffect.h"
#include "masterdata/tables/TIPSData.h"
#include "masterdata/tables/TransformObject.h"
#include "masterdata/tables/TransformObjectData.h"
#include "masterdata/tables/TutorialData.h"
#include "masterdata/tables/TutorialGroupData.h"
#include "masterdata/tables/WaveBattleInfo.h"
#include "masterdata/tables/WeaponComboData.h"
#include "masterdata/tables/WeaponComboGroupData.h"
#include "masterdata/tables/WeaponCommandSkillTableData.h"
#include "masterdata/tables/WeaponCorrectionValueGroup.h"
#include "masterdata/tables/WeaponData.h"
#include "masterdata/tables/WeaponMasteryData.h"
#include "masterdata/tables/WeaponMasteryGrowthData.h"
#include "masterdata/tables/WeaponPassiveSkillTableData.h"
#include "masterdata/tables/WeaponUpgradeData.h"
#include "masterdata/tables/YakuData.h"
#include "masterdata/tables/normal_skill.h"
#include "masterdata/tables/normal_skill_type_group.h"
#include "masterdata/tables/special_skill.h"
#include "masterdata/tables/special_skill_type_group.h"
// Each name does two jobs in Swap: it is the row type in namespace orvane and, turned into text,
// the table name to compare with. A table that can be picked but has no line here ends the run in
// Swap's Fail, so a new table needs both its header above and its line in this list.
#define MASTER_TABLES(X) \
  X(AffectionData) \
  X(AtlasData) \
  X(BodyBasicParamater) \
  X(BodyData) \
  X(BodyMasteryData) \
  X(BodyMasteryGroupData) \
  X(BodySubParamater) \
  X(BodyTag) \
  X(BuffSkill) \
  X(BuffSkillEffect) \
  X(ChartConnectionData) \
  X(ChartCurrentLocationFlags) \
  X(ChartGlowingFlags) \
  X(ChartOpeningFlags) \
  X(ChartUnitData) \
  X(Combination) \
  X(CommandSkillData) \
  X(DropItemTableData) \
  X(DropMoneyTableData) \
  X(DropTableData) \
  X(DropTableGroupData) \
  X(EnemyGroup) \
  X(FoodData) \
  X(FoodShopData) \
  X(GambleMoneyData) \
  X(GaugeData) \
  X(GaugeTypeData) \
  X(ItemData) \
  X(ItemEffectData) \
  X(ItemEffectGroupData) \
  X(ItemShopData) \
  X(KindWeapon) \
  X(MapData) \
  X(MapEventData) \
  X(MapNpcData) \
  X(MapObjectData) \
  X(MapRelationData) \
  X(ParamaterGroup) \
  X(PassiveSkill) \
  X(PassiveSkillLottery) \
  X(PassiveSkillNumberLottery) \
  X(PossessionGroup) \
  X(QuestChara) \
  X(QuestData) \
  X(QuestEventlist) \
  X(QuestRewardData) \
  X(QuestRewardSoulSkillData) \
  X(Rarity) \
  X(RarityLottery) \
  X(ResidualThoughtsQuestChangeEventChara) \
  X(ResidualThoughtsQuestData) \
  X(ResidualThoughtsQuestEventlist) \
  X(ResidualThoughtsQuestRewardData) \
  X(SkillData) \
  X(SoulLevelGrowthData) \
  X(SoulLifeGrowthData) \
  X(SoulParamater) \
  X(SoulPossetionGrowthData) \
  X(SoulPurifiGrowthData) \
  X(SoulSkill) \
  X(SoulSkillGrowthData) \
  X(SoulSpChargeGrowthData) \
  X(SoulStaminaGrowthData) \
  X(SoulStrengthGrowthData) \
  X(SoulTrunkGrowthData) \
  X(SpecialAttackEffect) \
  X(TIPSData) \
  X(TransformObject) \
  X(TransformObjectData) \
  X(TutorialData) \
  X(TutorialGroupData) \
  X(WaveBattleInfo) \
  X(WeaponComboData) \
  X(WeaponComboGroupData) \
  X(WeaponCommandSkillTableData) \
  X(WeaponCorrectionValueGroup) \
  X(WeaponData) \
  X(WeaponMasteryData) \
  X(WeaponMasteryGrowthData) \
  X(WeaponPassiveSkillTableData) \
  X(WeaponUpgradeData) \
  X(YakuData) \
  X(normal_skill) \
  X(normal_skill_type_group) \
  X(special_skill) \
  X(special_skill_type_group)

namespace {

constexpr std::size_t kMaxRows = 8;
// The number of frames EnterField gives the start scene to settle; a field that is not settled by
// then fails the run instead of being stepped for ever.
constexpr int kSettleFrames = 1500;
// The attack command of the player's input (CharacterEvent 17).
constexpr std::int32_t kAttackCommand = 17;

// The table's repository, as the registry keeps it for its row type.
template <class T>
orvane::ITableRepository* RepositoryOf() {
  // Both steps can give null: there may be no registry yet, and the cast fails if the repository
  // does not implement ITableRepository. Swap takes null to mean that there is nothing to replace.
  auto* registry = orvane::MasterDataHost::Instance()->Registry();
  return registry ? dynamic_cast<orvane::ITableRepository*>(registry->GetRepository<T>()) : nullptr;
}

// The buffers behind the table's rows, in registration order.
template <class T>
std::vector<orvane::ByteBufferPtr> BuffersOf() {
  // A buffer is found only through its rows, and each row is compared just with the last buffer
  // kept. Rows from buffers A, A, B thus give A, B; a buffer without rows does not appear.
  std::vector<orvane::ByteBufferPtr> buffers;
  const auto rows = orvane::MasterDataHost::Instance()->GetAll<T>();
  if (rows)
    for (const auto& row : *rows)
      if (buffers.empty() || buffers.back() != row.Buffer()) buffers.push_back(row.Buffer());
  return buffers;
}

// Swaps the named table's buffers for the given ones; the ones it held before.
std::vector<orvane::ByteBufferPtr> Swap(std::string_view name, const std::vector<orvane::ByteBufferPtr>& buffers) {
// One expansion is a complete swap for one table. The old buffers are gathered before Clear
// because they are reached through the registered rows. Without a repository the result is empty
// and nothing is changed.
#define SWAP_TABLE(T)                                          \
  if (name == #T) {                                            \
    auto* repository = RepositoryOf<orvane::T>();              \
    if (!repository) return {};                                \
    auto before = BuffersOf<orvane::T>();                      \
    repository->Clear();                                       \
    for (const auto& buffer : buffers) repository->Register(buffer); \
    return before;                                             \
  }
  // This unrolls into a chain of tests in which the matching branch returns, so the line after it
  // is reached only by a name that is not in the list. No value is returned there, so Fail must
  // not come back.
  MASTER_TABLES(SWAP_TABLE)
#undef SWAP_TABLE
  fuzzing::Fail("a table without a row type");
}

// A new game whose field (the start scene) has finished its start: once per process under the
// fuzzer; again when a reset between replays took the field away.
void EnterField() {
  // Both are needed by the entry point: the body is set up from the changed table, and the battle
  // tables hold the effect cache that is replaced. If either is gone, the field is built again.
  if (orvane::ItemEffect::FindPlayerBodyComponent() && orvane::GlobalGameState::BattleTables()) return;
  // The lambda runs on each call that gets this far; it is not kept in a static, so a field that
  // was taken away can be started again. The order matters: boot, then a new game state, then the
  // switch to its start scene.
  [] {
    fuzzing::BootGame();
    orvane::GameState::NewGame(0);
    orvane::SceneDirector::Instance()->SwitchScene(
        {orvane::GameState::StartSceneName, orvane::SceneRoot::CreateParameter(),
         orvane::StaticDefault<orvane::ProgressTextLoadingView>::Value(),
         orvane::StaticDefault<orvane::CaptureFadeOutTransition>::Value(),
         orvane::StaticDefault<orvane::CaptureFadeInTransition>::Value()});
    // The switch is only requested above; it is the stepping here that lets the scene load and
    // start. The body is looked for after settling, since it belongs to the started field.
    if (!fuzzing::StepUntil(fuzzing::Settled, kSettleFrames)) fuzzing::Fail("the field did not start");
    if (!orvane::ItemEffect::FindPlayerBodyComponent()) fuzzing::Fail("the field has no player body");
    // The baseline is 0 and not a count taken on entry, so the check covers whatever has been
    // counted by now, not only what the scene start added.
    fuzzing::CheckNoException(0, "field start");
  }();
}

// Takes the next integer of the input as an id, asking for a width of 4 to match the 32-bit
// result. Any value may come out, including negative ids and ids that no row has.
std::int32_t Id(fuzzing::ValueSource& source) {
  std::int64_t v = 0;
  source.Integer(4, true, v);
  return static_cast<std::int32_t>(v);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // This comes before the size test, so an empty input, which libFuzzer also tries, still brings
  // up the field.
  EnterField();
  if (size == 0) return 0;
  engine::Debug::ClearCaptured();
  // The baseline for both exception checks below. It is taken after the field is up and the
  // captured log is cleared, so the start is not charged to this input.
  const size_t before = fuzzing::Exceptions();

  const auto& masters = fuzzing::Masters();
  // The index serves both names and schemas, so the two lists must run in the same order. With 10
  // tables, for example, a first byte of 23 picks index 3.
  const std::size_t table = data[0] % masters.names.size();
  // An input of one byte leaves the source empty but still picks a table. The rows and the three
  // ids below are drawn from this one source, one after the other.
  fuzzing::ValueSource source(data + 1, size - 1, masters.pools);
  auto rows = fuzzing::TableBuilder(source).BuildList(masters.schemas[table]->Root(), kMaxRows);
  // The previous buffers are kept until the end, because registering them again is the only way
  // back to the bundled rows.
  const auto bundled = Swap(masters.names[table], {orvane::MasterDataLoader::FromBytes(std::move(rows))});
  // Checked apart from the play below, so that a failure tells whether registering the rows or
  // using them raised the exception.
  fuzzing::CheckNoException(before, "registering the table");

  // The ids are drawn after the rows and in a fixed order. Changing that order would give saved
  // inputs another meaning, and they would no longer replay the same case.
  const std::int32_t bodyId = Id(source);
  const std::int32_t variant = Id(source);
  const std::int32_t itemId = Id(source);
  if (const auto body = orvane::ItemEffect::FindPlayerBodyComponent()) {
    // The new rows take effect only when something reads them again; setting up the body does
    // that, with an id and variant that may match no row. The drops are then drawn for that same
    // body.
    body->SetUp(bodyId, variant);
    orvane::DropSpawner drops;
    drops.Owner = body;
    drops.SpawnDrops();
  }
  if (const auto character = orvane::ItemEffect::FindPlayerCharacter()) character->ReceiveCommand(kAttackCommand);
  // The command is only handed over above; these frames let the character act on it while the
  // input's rows are still registered.
  for (int i = 0; i < 10; ++i) fuzzing::Step();
  // The item's rows come through the scene's effect tables: a new cache, so that it reads this table.
  const auto lookup = orvane::GlobalGameState::BattleTables();
  // The old cache is destroyed at once, not at the end of the frame, so that it is gone before its
  // successor is added to the same game object and UseItem asks for effects.
  if (lookup) {
    if (const auto old = lookup->EffectTables.As<orvane::ItemEffectTableCache>()) engine::Object::DestroyImmediate(old.get());
    lookup->EffectTables = lookup->gameObject()->AddComponent<orvane::ItemEffectTableCache>();
  }
  // Only std::out_of_range is accepted here. An exception of another type leaves the function and
  // ends the run as a finding.
  try {
    if (const auto items = orvane::GlobalGameState::Items()) items->UseItem(itemId);
  } catch (const std::out_of_range&) {
    // An item without a row: the refusal the item service documents.
  }
  // Effects that the item started get some frames with the input's rows in place, before the
  // bundled ones return.
  for (int i = 0; i < 5; ++i) fuzzing::Step();
  fuzzing::CheckNoException(before, "the game on the table");

  // The next input must start from the bundled rows, or its result would depend on the inputs
  // before it. The buffers handed back here are the input's own and are dropped.
  Swap(masters.names[table], bundled);
  // Clears what this input logged, so that captured messages do not pile up over a long run.
  engine::Debug::ClearCaptured();
  return 0;
}
