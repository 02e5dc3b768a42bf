/*
 * Builds master data for the record tests: rows go into Tables, Host writes each list to a bytes
 * file in a new data folder and loads a catalog naming those files. Rows start as default native
 * rows with little more than an id set, so a test overrides just the lists it cares about. Queued
 * and Ach serve the other end, letting a test compare the identifiers waiting in the achievement
 * service with expected names.
 */
#pragma once
// Fixture tables, a host over them and readers of the achievement queue for the record tests.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "masterdata/tables/BodyData.h"
#include "masterdata/tables/FoodData.h"
#include "masterdata/tables/ItemData.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/QuestData.h"
#include "masterdata/tables/ResidualThoughtsQuestData.h"
#include "masterdata/tables/special_skill.h"
#include "save/AchievementService.h"
#include "src/masterdata/Catalogs.h"

namespace rectest {

using namespace orvane;

template <class Row>
using Native = typename Row::Table::NativeTableType;

// The file name comes from the row's own TableName, and the file is written under "tables" before
// the entry is returned, so an entry never names a file that does not exist yet.
template <class Row>
MasterDataEntry Table(const std::filesystem::path& dir, const std::vector<Native<Row>>& rows) {
  const std::string file = std::string(Row::TableName) + ".bytes";
  mdtest::WriteFile(dir / "tables" / file, mdtest::ListBytes<Row>(rows));
  return mdtest::Entry(file);
}

inline Native<FoodData> Food(std::int32_t id) {
  Native<FoodData> row;
  row.Id = id;
  return row;
}
inline Native<ItemData> Item(std::int32_t id) {
  Native<ItemData> row;
  row.Id = id;
  return row;
}
inline Native<special_skill> Skill(std::int32_t id, std::string nameKey = {}) {
  Native<special_skill> row;
  row.Id = id;
  row.NameKey = std::move(nameKey);
  return row;
}
inline Native<BodyData> Body(std::int64_t id, bool collectible = false, std::int32_t number = 0) {
  Native<BodyData> row;
  row.Id = id;
  row.IsCollectible = collectible;
  row.BodyNumber = number;
  return row;
}
inline Native<QuestData> Quest(std::int32_t id) {
  Native<QuestData> row;
  row.Id = id;
  return row;
}

// Default rows with distinct ids in each list; change a list before calling Host, since Host
// serializes the content at that moment.
struct Tables {
  std::vector<Native<FoodData>> foods{Food(1), Food(2)};
  std::vector<Native<ItemData>> items{Item(10), Item(11)};
  std::vector<Native<BodyData>> bodies{Body(100), Body(200)};
  std::vector<Native<special_skill>> skills{Skill(5, "SkillFive"), Skill(6, "SkillSix")};
  std::vector<Native<QuestData>> quests{Quest(1), Quest(2)};
};

// A host over the tables in a fresh data folder.
inline engine::Ref<MasterDataHost> Host(const Tables& t = {}) {
  const auto dir = mdtest::DataFolder();
  std::vector<MasterDataEntry> entries{Table<FoodData>(dir, t.foods), Table<ItemData>(dir, t.items),
                                       Table<BodyData>(dir, t.bodies), Table<special_skill>(dir, t.skills),
                                       Table<QuestData>(dir, t.quests)};
  return mdtest::Host(mdtest::Set({mdtest::Catalog("tables", std::move(entries))}));
}

inline std::string Ach(std::int32_t id) { return AchievementName(id); }

// The identifiers waiting in the achievement queue, oldest first.
inline std::vector<std::string> Queued() {
  // Pending is a live view of the queue, so the identifiers are copied out and the result stays
  // the same when later frames send some.
  const auto& pending = AchievementService::Instance()->Steam()->Queue()->Pending();
  return {pending.begin(), pending.end()};
}

}  // namespace rectest
