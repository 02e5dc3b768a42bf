// The aspect scaler: the factor by screen size as a table, the axis each target takes, empty
// targets, and the refresh before every canvas update while enabled.
#include "ui/menu/widgets/AspectScaler.h"

#include "engine/Engine.h"
#include "ui/Canvas.h"

#include <gtest/gtest.h>

#include <vector>

namespace aspect_scaler_test {

using engine::GameObject;
using engine::Screen;
using engine::Vector3;

// Expected factors follow height over width, divided by 0.5625 (1080 / 1920), with 1 as the floor:
// 2560 x 1080 works out at about 0.42 / 0.5625 = 0.75 but must give 1. A screen of 0 x 0 must also
// give 1, so the division by width needs its guard.
TEST(AspectScalerTest, FactorByScreenSize) {
    struct Case {
        int width, height;
        float factor;
    };
    const std::vector<Case> cases{{1920, 1080, 1.0f}, {2560, 1080, 1.0f}, {1920, 1200, 0.625f / 0.5625f},
                                  {1024, 768, 0.75f / 0.5625f}, {1080, 1920, (1920.0f / 1080.0f) / 0.5625f},
                                  {0, 0, 1.0f}};
    for (const Case& c : cases) {
        Screen::SetResolution(c.width, c.height, engine::FullScreenMode::Windowed);
        EXPECT_FLOAT_EQ(orvane::AspectScaler::Factor(), c.factor) << c.width << " x " << c.height;
    }
}

TEST(AspectScalerTest, TargetsTakeTheFactorOnTheirAxisAndFollowTheCanvasUpdates) {
    Screen::SetResolution(1920, 1200, engine::FullScreenMode::Windowed);
    auto object = GameObject::Create("Scaler");
    // Kept inactive while the targets are assigned, so that activation further down finds them in
    // place and scales them at once, before any canvas update.
    object->SetActive(false);
    auto scaler = object->AddComponent<orvane::AspectScaler>();
    auto vertical = GameObject::Create("Vertical");
    auto horizontal = GameObject::Create("Horizontal");
    // Three different components show a factor written to the wrong axis. The factor replaces the
    // old value on its axis and is not multiplied into it: y goes from 3 to 1.11, not to 3.33.
    vertical->transformPtr()->set_localScale({2.0f, 3.0f, 4.0f});
    horizontal->transformPtr()->set_localScale({2.0f, 3.0f, 4.0f});
    scaler->VerticalTarget2 = engine::Ref<engine::Transform>(vertical->transformPtr());
    scaler->HorizontalTarget1 = engine::Ref<engine::Transform>(horizontal->transformPtr());
    object->SetActive(true);
    const float f = 0.625f / 0.5625f;
    EXPECT_EQ(vertical->transform()->localScale(), Vector3(2.0f, f, 4.0f));
    EXPECT_EQ(horizontal->transform()->localScale(), Vector3(f, 3.0f, 4.0f));

    Screen::SetResolution(2560, 1080, engine::FullScreenMode::Windowed);
    // The new size reaches the targets through the canvas update. The factor is 1 here, so y
    // becomes 1 and does not return to its initial 3.
    ui::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(vertical->transform()->localScale(), Vector3(2.0f, 1.0f, 4.0f));

    scaler->set_enabled(false);
    // This size would set y to 1.11 again if the scaler still refreshed, so an unchanged 1 proves
    // that disabling it stops the updates.
    Screen::SetResolution(1920, 1200, engine::FullScreenMode::Windowed);
    ui::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(vertical->transform()->localScale(), Vector3(2.0f, 1.0f, 4.0f)) << "disabled: no refresh";
}

}  // namespace aspect_scaler_test
