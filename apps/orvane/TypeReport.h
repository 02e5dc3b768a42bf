#pragma once
// Which of the game's component types a run made: every component type the game registers, with how
// many the run made and whether any of them came from a scene or prefab file. Some types no run
// should make (bases, and those nothing in the game uses); they are listed in TypeReport.cpp and
// counted apart (docs/runner.md).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace runner {

class TypeReport {
 public:
  struct Row {
    std::string name;
    int64_t made = 0;
    int64_t fromContent = 0;
    // Why no run should make it ("base", "unused by the game"), or none.
    std::optional<std::string> notToBeMade;
  };

  // Every component type the game registers, by name, with the run's counts so far.
  static std::vector<Row> Take();
  // A name of the not-to-be-made list that is no component type of the game (the list is stale).
  static std::optional<std::string> StaleListing();
  // "component types made: N of M" (the listed types apart).
  static std::string SummaryLine(const std::vector<Row>& rows);
  // One line a type: name, made, where from (content, code, none) or why none is made; false with
  // the error when the file cannot be written.
  static bool Write(const std::string& file, const std::vector<Row>& rows, std::string& error);
};

}  // namespace runner
