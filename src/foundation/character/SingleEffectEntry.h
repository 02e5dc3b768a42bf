#pragma once

#include <cstdint>
#include <memory>
#include <utility>

namespace orvane {

class GameTimer;

// One running timed effect of the single set.
class SingleEffectEntry {
public:
    SingleEffectEntry(int32_t key1, std::shared_ptr<GameTimer> timer, int32_t key2)
        : Key1(key1), Timer(std::move(timer)), Key2(key2) {}

    int32_t Key1;
    std::shared_ptr<GameTimer> Timer;
    int32_t Key2;
};

}  // namespace orvane
