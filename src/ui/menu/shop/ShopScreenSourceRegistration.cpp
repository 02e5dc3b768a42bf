#include "event/player/ShopScreenSource.h"
#include "ui/menu/shop/ShopScreen.h"

#include "engine/core/Object.h"

namespace orvane {
namespace {

// The event player finds the scene's shop screen through this.
[[maybe_unused]] const bool shopScreenSourceRegistered = [] {
    ShopScreenSource::Set([] { return engine::Object::FindObjectOfType<ShopScreen>(); });
    return true;
}();

}  // namespace
}  // namespace orvane
