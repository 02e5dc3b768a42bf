#pragma once

#include "boot/scenes/IProgressSource.h"

namespace orvane {

// A progress source whose progress and weight are set by its owner.
class SimpleProgressSource : public IProgressSource {
public:
    float Progress() const override { return progress_; }
    void SetProgress(float value) { progress_ = value; }
    float Weight() const override { return weight_; }
    void SetWeight(float value) { weight_ = value; }

private:
    float progress_ = 0.0f;
    float weight_ = 1.0f;
};

}  // namespace orvane
