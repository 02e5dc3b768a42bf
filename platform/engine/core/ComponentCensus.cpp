/*
 * Keeps process-wide tallies of components by exact runtime type, so a derived class is counted
 * apart from its base.
 */
#include "engine/core/ComponentCensus.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/core/Component.h"

namespace engine {

namespace {
std::unordered_map<std::type_index, ComponentCensus::Tally>& counts() {
  // Never freed, so it stays usable while other statics are destroyed at exit.
  static auto* table = new std::unordered_map<std::type_index, ComponentCensus::Tally>();
  return *table;
}
}  // namespace

void ComponentCensus::Count(const Component& component) {
  auto& c = counts()[typeid(component)];
  ++c.made;
  if (component.origin() == ComponentOrigin::Content) ++c.fromContent;
}

ComponentCensus::Tally ComponentCensus::Of(std::type_index type) {
  const auto& table = counts();
  // A lookup with find leaves no empty entry behind.
  const auto it = table.find(type);
  return it == table.end() ? Tally{} : it->second;
}

void ComponentCensus::Reset() { counts().clear(); }

}  // namespace engine
