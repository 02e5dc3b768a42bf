// The render steps of the bootstrap: each create step runs only its own step, and a step that is
// not set is skipped.
#include "boot/BootSteps.h"

#include <gtest/gtest.h>

namespace {

using orvane::BootSteps;

int settingsRuns = 0;
int scaleRuns = 0;

class BootStepsTest : public ::testing::Test {
protected:
    void TearDown() override {
        BootSteps::SetRenderSettings(settings_);
        BootSteps::SetRenderScale(scale_);
    }

    // The registered steps, put back at the end.
    BootSteps::Step* settings_ = BootSteps::SetRenderSettings(nullptr);
    BootSteps::Step* scale_ = BootSteps::SetRenderScale(nullptr);
};

TEST_F(BootStepsTest, TheFieldRegistersBothRenderSteps) {
    EXPECT_NE(settings_, nullptr);
    EXPECT_NE(scale_, nullptr);
}

TEST_F(BootStepsTest, EachCreateStepRunsItsOwnStepOnceAndSkipsAnUnsetOne) {
    settingsRuns = scaleRuns = 0;
    BootSteps::CreateRenderSettings();
    BootSteps::CreateRenderScale();
    EXPECT_EQ(settingsRuns + scaleRuns, 0);

    EXPECT_EQ(BootSteps::SetRenderSettings([] { ++settingsRuns; }), nullptr);
    BootSteps::CreateRenderSettings();
    BootSteps::CreateRenderScale();
    EXPECT_EQ(settingsRuns, 1);
    EXPECT_EQ(scaleRuns, 0);

    BootSteps::SetRenderScale([] { ++scaleRuns; });
    BootSteps::CreateRenderScale();
    EXPECT_EQ(settingsRuns, 1);
    EXPECT_EQ(scaleRuns, 1);
}

}  // namespace
