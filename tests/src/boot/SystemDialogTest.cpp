// The boot's message dialog before the menus set its operations.
#include "boot/SystemDialog.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(SystemDialog, WithoutOperationsNothingOpensAndNoneIsOpen) {
    const SystemDialog::Operations registered = SystemDialog::Current();
    SystemDialog::Set({});
    bool ran = false;
    SystemDialog::OpenLocalized("Message", "Dialog", "Yes", "Dialog", [&] { ran = true; }, "No", "Dialog",
                                [&] { ran = true; });
    EXPECT_FALSE(SystemDialog::IsOpen());
    EXPECT_FALSE(SystemDialog::Close());
    EXPECT_FALSE(ran);
    SystemDialog::Set(registered);
}

}  // namespace
}  // namespace orvane
