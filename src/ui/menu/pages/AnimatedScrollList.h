#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "inputsys/InputAction.h"
#include "tween/Sequence.h"
#include "tween/Tween.h"
#include "ui/Graphic.h"
#include "ui/Image.h"

#include <cstdint>
#include <vector>

namespace engine {
template <class T>
class Fields;
}  // namespace engine

namespace orvane {

// The menu's looping carousel of seven entries, drawn as a strip of nine items with the selected
// entry second from the left (and again last). A step re-lays the strip at once, slides the
// container by the accumulated offset and cross-fades the two highlight frames. At milestone level
// 1 entries 3 and 4 are locked: drawn locked with an overlay, and navigation steps over them.
class AnimatedScrollList : public engine::MonoBehaviour {
public:
    using CallbackContext = inputsys::InputAction::CallbackContext;

    static constexpr int32_t EntryCount = 7;
    static constexpr engine::Color NormalColor{75.0f / 255.0f, 196.0f / 255.0f, 231.0f / 255.0f, 1.0f};
    static constexpr engine::Color SelectedColor{27.0f / 255.0f, 133.0f / 255.0f, 163.0f / 255.0f, 1.0f};
    static constexpr engine::Color LockedColor{134.0f / 255.0f, 158.0f / 255.0f, 165.0f / 255.0f, 1.0f};
    // A locked selection left by navigation.
    static constexpr engine::Color LockedSelectionColor{0.5f, 0.5f, 0.5f, 1.0f};

    // Parent of the items; the object that slides.
    engine::Ref<engine::GameObject> Container;
    // Left to right.
    std::vector<engine::Ref<engine::GameObject>> Items;
    engine::Ref<engine::GameObject> Entry0Prefab;
    engine::Ref<engine::GameObject> Entry1Prefab;
    engine::Ref<engine::GameObject> Entry2Prefab;
    engine::Ref<engine::GameObject> Entry5Prefab;
    engine::Ref<engine::GameObject> Entry6Prefab;
    engine::Ref<engine::GameObject> Entry3Prefab;
    engine::Ref<engine::GameObject> Entry4Prefab;
    float FrameOutDuration = 0.0f;
    float FrameInDuration = 0.2f;
    float FrameOutDistance = 50.0f;
    float FrameInOffset = 50.0f;
    // The image fades; the graphic's rect moves and resizes. The two frames take turns.
    engine::Ref<ui::Image> FrameAImage;
    engine::Ref<ui::Graphic> FrameAGraphic;
    engine::Ref<ui::Image> FrameBImage;
    engine::Ref<ui::Graphic> FrameBGraphic;
    float ScrollDuration = 0.4f;
    engine::AnimationCurve ScrollEase = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // Without keys the frame-in tweens keep the default ease.
    engine::AnimationCurve FrameEase;
    // Instantiated under every locked item.
    engine::Ref<engine::GameObject> LockOverlayPrefab;

    void SetInputEnabled(bool enabled) { inputEnabled_ = enabled; }
    int32_t CurrentIndex() const { return selected_; }
    // True once after the latest scroll finished.
    bool ConsumeSettled();
    // One animated step forward, locked entries included; nothing before the strip exists or while
    // input is off.
    void Advance();
    // The same, and the advance-on-enable flag cleared.
    void AdvanceNow();
    // One step without animation or recolouring.
    void StepForward();
    void StepBack();
    void StartTwoAhead(bool value) { startTwoAhead_ = value; }
    bool AdvanceOnEnable() const { return advanceOnEnable_; }
    void SetAdvanceOnEnable(bool value) { advanceOnEnable_ = value; }

    // Entry 0 for any number outside 1 to 6.
    engine::Ref<engine::GameObject> GetPrefab(int32_t entry) const;
    static bool IsLocked(int32_t entry);
    // The entry numbers of the items, left to right.
    const std::vector<int32_t>& ItemEntries() const { return entries_; }
    float ItemWidth() const { return width_; }
    float Offset() const { return offset_; }
    engine::Vector2 BasePosition() const { return base_; }

    void Rebuild();
    void OnNavigate(const CallbackContext& context);

    static void DescribeFields(engine::Fields<AnimatedScrollList>& f);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void AddFront(int32_t entry);
    void AddBack(int32_t entry);
    engine::Ref<engine::GameObject> MakeItem(int32_t entry, engine::Vector3 localPosition);
    void RemoveFirst();
    void RemoveLast();
    void Recolor();
    void AnimateFrames();
    void ScrollToCurrent();
    void Colour(size_t position, const engine::Color& color, bool fade) const;
    engine::Transform* ContainerTransform() const;

    std::vector<int32_t> entries_;
    float width_ = 0.0f;
    float offset_ = 0.0f;
    int32_t selected_ = 0;
    engine::Vector2 start_;
    engine::Vector2 base_;
    engine::Vector2 frameHome_;
    engine::Vector2 frameSize_;
    tween::TweenPtr move_;
    tween::SequencePtr frameOut_;
    tween::SequencePtr frameIn_;
    bool inputEnabled_ = false;
    bool settled_ = false;
    bool startTwoAhead_ = false;
    bool advanceOnEnable_ = false;
    engine::Ref<ui::Image> currentImage_;
    engine::Ref<ui::Graphic> currentGraphic_;
    engine::Ref<ui::Image> otherImage_;
    engine::Ref<ui::Graphic> otherGraphic_;
};

}  // namespace orvane
