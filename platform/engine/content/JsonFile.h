#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// JSON of content files keeps the order of object members as written.
using Json = nlohmann::ordered_json;

// Reads content JSON. A file that cannot be read or does not parse gives an error naming the file
// and the position (line and column), never an exception.
class JsonFile {
 public:
  struct Result {
    std::optional<Json> value;
    std::string error;  // empty on success
    explicit operator bool() const { return value.has_value(); }
  };
  static Result Read(const std::filesystem::path& file);
  // Parses text; `fileName` names it in the error.
  static Result Parse(std::string_view text, std::string_view fileName);
  // Reads a whole file's bytes; false (with an error text) when it cannot be read.
  static bool ReadBytes(const std::filesystem::path& file, std::string& out, std::string& error);
};

}  // namespace engine
