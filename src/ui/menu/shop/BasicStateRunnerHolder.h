#pragma once

#include "ui/menu/shop/BasicStateRunner.h"

#include "engine/core/MonoBehaviour.h"

#include <cstdint>
#include <memory>

namespace orvane {

// Keeps one basic runner; a new one replaces (and ends) the one before, and the runner ends with
// the holder.
class BasicStateRunnerHolder : public engine::MonoBehaviour {
public:
    BasicStateRunner& CreateRunner(int32_t id);
    BasicStateRunner* Runner() const { return runner_.get(); }

private:
    std::unique_ptr<BasicStateRunner> runner_;
};

}  // namespace orvane
