/*
 * Loads a file's bytes whole and parses them as JSON, turning a failure into a result whose error
 * text starts with the file name.
 */
#include "engine/content/JsonFile.h"

#include "engine/content/JsonText.h"

#include <fstream>
#include <sstream>

namespace engine {

bool JsonFile::ReadBytes(const std::filesystem::path& file, std::string& out, std::string& error) {
  std::error_code ec;
  // The error_code overload returns false instead of throwing, so a directory or a failed lookup
  // also ends here.
  if (!std::filesystem::is_regular_file(file, ec)) {
    error = file.string() + ": file not found";
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = file.string() + ": cannot be read";
    return false;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  // An empty file sets failbit on ss, not badbit on in, so it succeeds with empty bytes.
  if (in.bad()) {
    error = file.string() + ": read error";
    return false;
  }
  out = std::move(ss).str();
  return true;
}

JsonFile::Result JsonFile::Read(const std::filesystem::path& file) {
  Result r;
  std::string text;
  if (!ReadBytes(file, text, r.error)) return r;
  return Parse(text, file.string());
}

JsonFile::Result JsonFile::Parse(std::string_view text, std::string_view fileName) {
  Result r;
  // A UTF-8 byte-order mark is allowed before the JSON text.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::string error;
  r.value = JsonText::Parse<Json>(text, error);
  if (!r.value) r.error = std::string(fileName) + ": " + error;
  return r;
}

}  // namespace engine
