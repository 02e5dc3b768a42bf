#include "TypeReport.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <string_view>
#include <utility>

#include "engine/core/ComponentCensus.h"
#include "engine/core/TypeRegistry.h"

namespace runner {

namespace {

constexpr std::string_view kBase = "base";
constexpr std::string_view kUnused = "unused by the game";

// The game's component types that no run should make, by registered name: bases that are not
// abstract in the code (abstract ones are bases without a listing), and types nothing in the game
// uses. Samples are not listed: they have a scene of their own.
constexpr std::pair<std::string_view, std::string_view> kNotToBeMade[] = {
    // The scene object that shows a character or an actor: its three links and the parameter holder.
    {"ActorView", kBase},
    // The command and move streams of one driver: player input, the AI switch, scripts, drivers.
    {"CharacterCommandSource", kBase},
    // Every keyboard and gamepad menu cursor derives from it.
    {"MenuCursorBase", kBase},
    // The motor step of the characters' drivers.
    {"MoverCore", kBase},
    // The characters' tuning parameters.
    {"SmallTuningComponent", kBase},
    // Two set-ups of the motor that no character of the game carries (the samples scene shows the
    // second, so its road reports it "listed as unused by the game").
    {"NavAgentDriver", kUnused},
    {"ViewRelativeMover", kUnused},
    // The food lists' lines are its two kinds, FoodEntryPanelA and FoodEntryPanelB, one per list.
    {"FoodInfoPanel", kBase},
};

// The game's own types live in its namespace; the engine's and the kits' do not.
bool IsGameType(const engine::TypeInfo& info) {
  return info.component && engine::TypeRegistry::Demangle(info.type.name()).starts_with("orvane::");
}

std::optional<std::string_view> Listed(std::string_view name) {
  for (const auto& [listed, reason] : kNotToBeMade)
    if (listed == name) return reason;
  return std::nullopt;
}

std::string_view FromText(const TypeReport::Row& row) {
  if (row.fromContent > 0) return "content";
  return row.made > 0 ? "code" : "none";
}

}  // namespace

std::vector<TypeReport::Row> TypeReport::Take() {
  std::vector<Row> rows;
  for (const engine::TypeInfo* info : engine::TypeRegistry::All()) {
    if (!IsGameType(*info)) continue;
    const auto tally = engine::ComponentCensus::Of(info->type);
    Row row{info->name, tally.made, tally.fromContent, std::nullopt};
    if (const auto reason = Listed(info->name)) row.notToBeMade = std::string(*reason);
    else if (info->abstract) row.notToBeMade = std::string(kBase);
    rows.push_back(std::move(row));
  }
  std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.name < b.name; });
  return rows;
}

std::optional<std::string> TypeReport::StaleListing() {
  for (const auto& [name, reason] : kNotToBeMade) {
    const engine::TypeInfo* info = engine::TypeRegistry::Find(name);
    if (!info || !IsGameType(*info))
      return "the types no run should make name " + std::string(name) + ", which is no component type of the game";
  }
  return std::nullopt;
}

std::string TypeReport::SummaryLine(const std::vector<Row>& rows) {
  int made = 0, counted = 0, bases = 0, unused = 0, listedMade = 0;
  for (const Row& row : rows) {
    if (row.notToBeMade) {
      (*row.notToBeMade == kBase ? bases : unused) += 1;
      listedMade += row.made > 0;
      continue;
    }
    ++counted;
    made += row.made > 0;
  }
  std::string line = "component types made: " + std::to_string(made) + " of " + std::to_string(counted) +
                     " (apart: " + std::to_string(bases) + " " + std::string(kBase) + ", " +
                     std::to_string(unused) + " " + std::string(kUnused);
  if (listedMade > 0) line += "; " + std::to_string(listedMade) + " of them made all the same";
  return line + ")";
}

bool TypeReport::Write(const std::string& file, const std::vector<Row>& rows, std::string& error) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) {
    error = std::strerror(errno);
    return false;
  }
  for (const Row& row : rows) {
    out << row.name << '\t' << row.made << '\t';
    if (row.notToBeMade && row.made == 0) out << *row.notToBeMade;
    else out << FromText(row);
    if (row.notToBeMade && row.made > 0) out << "\tlisted as " << *row.notToBeMade;
    out << '\n';
  }
  out.close();
  if (!out) {
    error = "the write did not complete";
    return false;
  }
  return true;
}

}  // namespace runner
