/*
 * Holds one process-wide list of asset kinds, unique by type name, and forwards registrations to a
 * single listener, replaying the list when a listener is set so that start-up order does not
 * matter.
 */
#include "engine/content/AssetKinds.h"

#include <algorithm>

namespace engine {

namespace {

struct Registry {
  std::vector<AssetKinds::Kind> kinds;
  AssetKinds::Listener listener;
};

Registry& R() {
  static Registry r;
  return r;
}

}  // namespace

void AssetKinds::Register(Kind kind) {
  Registry& r = R();
  auto it = std::find_if(r.kinds.begin(), r.kinds.end(), [&](const Kind& k) { return k.typeName == kind.typeName; });
  if (it != r.kinds.end()) *it = std::move(kind);
  else it = r.kinds.insert(r.kinds.end(), std::move(kind));
  if (r.listener) r.listener(*it);
}

void AssetKinds::SetListener(Listener listener) {
  Registry& r = R();
  r.listener = std::move(listener);
  if (r.listener)
    for (const Kind& k : r.kinds) r.listener(k);
}

// Inserting a kind may move the elements, so keep no pointers into the list.
const std::vector<AssetKinds::Kind>& AssetKinds::All() { return R().kinds; }

}  // namespace engine
