/*
 * Starts the new runner before storing it, so the previous one is destroyed only after Begin has
 * returned.
 */
#include "ui/menu/shop/BasicStateRunnerHolder.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

BasicStateRunner& BasicStateRunnerHolder::CreateRunner(int32_t id) {
    auto runner = std::make_unique<BasicStateRunner>();
    runner->Begin(id);
    runner_ = std::move(runner);
    return *runner_;
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::BasicStateRunnerHolder, BasicStateRunnerHolder)
