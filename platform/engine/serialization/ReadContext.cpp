/*
 * Collects the problems of a read, each prefixed with the file name and the path of the field
 * being read. Both contexts copy the Serialization hook when they are constructed, so a hook
 * installed later does not reach a context that already exists.
 */
#include "engine/serialization/ReadContext.h"

#include "engine/serialization/Fields.h"

#include "engine/serialization/Serialization.h"

namespace engine {

ReadContext::ReadContext(std::string fileName) : file(std::move(fileName)), asset(Serialization::assetResolver()) {}

std::string ReadContext::Path() const {
  std::string p;
  for (const auto& part : path_) {
    // An index part joins without a slash: "children", "[2]", "components" gives
    // "children[2]/components".
    if (!p.empty() && part.front() != '[') p += '/';
    p += part;
  }
  return p;
}

std::string ReadContext::Where() const {
  std::string w = file.empty() ? std::string("<json>") : file;
  if (!path_.empty()) w += ": " + Path();
  return w;
}

void ReadContext::Error(const std::string& message) { errors.push_back(Where() + ": " + message); }
void ReadContext::Warning(const std::string& message) { warnings.push_back(Where() + ": " + message); }

WriteContext::WriteContext() : assetKey(Serialization::assetKeyOf()) {}

namespace detail {

void TypeError(ReadContext& c, const char* expected, const Json& j) {
  std::string message = "expected ";
  message += expected;
  message += ", found ";
  message += JsonKind(j);
  c.Error(message);
}

}  // namespace detail

}  // namespace engine
