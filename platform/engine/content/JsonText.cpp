#include "engine/content/JsonText.h"

namespace engine {

std::string JsonText::Describe(const nlohmann::json::exception& e) {
  std::string what = e.what();
  // "[json.exception.parse_error.101] parse error at line 3, column 5: ..." -> without the id.
  if (const auto close = what.find("] "); what.rfind("[json.exception", 0) == 0 && close != std::string::npos)
    what = what.substr(close + 2);
  return what;
}

}  // namespace engine
