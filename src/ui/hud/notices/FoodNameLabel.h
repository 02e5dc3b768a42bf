#pragma once

#include "masterdata/tables/Combination.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/serialization/Fields.h"
#include "task/Task.h"
#include "ui/Graphic.h"
#include "ui/tmp/TMP_Text.h"

#include <initializer_list>
#include <vector>

namespace orvane {

// The name of a dish just found, shown above the player: it fades in rising a little, stays 1.3 s,
// fades out and hides, then the dish's effects are applied.
class FoodNameLabel : public engine::MonoBehaviour {
public:
    static constexpr float ShowOffsetY = 45.0f;
    static constexpr float FollowOffsetY = 50.0f;
    static constexpr float FadeSeconds = 0.2f;
    static constexpr float RiseY = 0.05f;
    static constexpr int HoldMilliseconds = 1300;
    // The keys of the caption's and the name's text materials among the character markers' assets.
    static constexpr const char* CaptionMaterialKey = "FoodNameCaption";
    static constexpr const char* NameMaterialKey = "FoodName";

    engine::Ref<ui::TMP_Text> nameText;
    engine::Ref<ui::Graphic> backImage;
    engine::Ref<ui::TMP_Text> captionText;
    engine::Ref<engine::GameObject> hideObject;
    engine::Ref<engine::GameObject> showObject;
    std::vector<engine::Ref<ui::Graphic>> extraGraphics;
    engine::Ref<ui::Graphic> iconGraphic;
    engine::Ref<engine::Transform> followTarget;

    // The whole notice, ending once the label has faded out and the dish has been applied.
    static task::Task<void> ShowAsync(engine::Ref<FoodNameLabel> label, Combination dish);
    void Show(const Combination& dish);
    void Hide();
    void ApplyCaptionMaterial();
    void ApplyNameMaterial();
    // Follows the player, except while an event script plays.
    void Follow();

    static void DescribeFields(engine::Fields<FoodNameLabel>& f);

protected:
    void Start() override;

private:
    void PlaceOver(const engine::Transform& target, float offsetY);
};

}  // namespace orvane
