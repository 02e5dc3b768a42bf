#pragma once

#include "masterdata/tables/YakuData.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Sprite.h"
#include "engine/serialization/Fields.h"
#include "task/Task.h"
#include "ui/Image.h"
#include "ui/tmp/TMP_Text.h"

#include <cstdint>
#include <vector>

namespace orvane {

class ReelGamePanel;

// The reel minigame's result: the amount won or lost in digit sprites under a localized caption,
// then the combination's banner in a win or loss frame with its sound, then the prompt; the panel
// switcher is ready when it has finished.
class ReelResultPanel : public engine::MonoBehaviour {
public:
    // The caption table and its entries for a gain and for no gain.
    static constexpr const char* CaptionTable = "ReelResult";
    static constexpr const char* GainCaptionKey = "Gain";
    static constexpr const char* LossCaptionKey = "Loss";
    // The localized sprites of the point faces, keyed by the face number.
    static constexpr const char* PointFaceTable = "ReelPointFaces";
    static constexpr const char* WinSoundName = "ReelWin";
    static constexpr const char* LossSoundName = "ReelLoss";
    static constexpr int PromptDelayMilliseconds = 500;

    // The banners in declaration order: kinds 0, 2, 1, 4, 3, 5, 6.
    engine::Ref<engine::GameObject> bannerKind0;
    engine::Ref<engine::GameObject> bannerKind2;
    engine::Ref<engine::GameObject> bannerKind1;
    engine::Ref<engine::GameObject> bannerKind4;
    engine::Ref<engine::GameObject> bannerKind3;
    engine::Ref<engine::GameObject> bannerKind5;
    engine::Ref<engine::GameObject> bannerKind6;
    // The point face of kind 4.
    engine::Ref<ui::Image> pointImage;
    // Slot 0 holds the units.
    std::vector<engine::Ref<ui::Image>> digitSlots;
    // Digits 0 to 9 for a gain, and for no gain or a loss.
    std::vector<engine::Ref<engine::Sprite>> gainSprites;
    std::vector<engine::Ref<engine::Sprite>> lossSprites;
    engine::Ref<ui::TMP_Text> caption;
    engine::Ref<engine::GameObject> prompt;
    engine::Ref<engine::GameObject> winFrame;
    engine::Ref<engine::GameObject> lossFrame;

    // The amount, the banner and the prompt; sets the owner's ready flag at the end.
    task::Task<void> ShowResultAsync(YakuData row, std::int32_t amount, engine::Ref<ReelGamePanel> owner);
    // The caption and the amount's digits, units first, one per frame.
    task::Task<void> ShowAmountAsync(std::int32_t amount);
    // The decimal digits of a value of 0 or more, most significant first; [0] for 0.
    static std::vector<std::int32_t> ToDigits(std::int32_t value);
    void HideDigits();
    void HideAll();
    // The banner of a kind 0..6; none for another.
    engine::Ref<engine::GameObject> BannerOf(std::int32_t kind) const;

    static void DescribeFields(engine::Fields<ReelResultPanel>& f);
};

}  // namespace orvane
