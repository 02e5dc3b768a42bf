#pragma once

#include <string>
#include <string_view>

#include <tsl/ordered_map.h>

namespace orvane {

// A text-keyed dictionary (exact keys, insertion order) with a read that falls back.
template <class TValue>
class DefaultingDictionary : public tsl::ordered_map<std::string, TValue> {
public:
  using tsl::ordered_map<std::string, TValue>::ordered_map;

  TValue GetValueOrDefault(std::string_view key, const TValue& fallback) const {
    auto it = this->find(std::string(key));
    return it == this->end() ? fallback : it->second;
  }
};

}  // namespace orvane
