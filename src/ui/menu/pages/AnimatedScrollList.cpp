/*
 * Keeps a strip of items with a parallel list of entry numbers and moves through it on the
 * navigate action or on Advance. A move recolours the item being left, steps the strip, then
 * starts the frame cross-fade and the slide. Items keep their local positions inside the
 * container, so the container's movement alone makes the strip scroll. OnEnable returns to the
 * layout captured in Awake and rebuilds the strip before it makes requested advances. When a slide
 * completes, its callback takes the landing point as the new base and raises the flag that
 * ConsumeSettled hands out.
 */
#include "ui/menu/pages/AnimatedScrollList.h"

#include "foundation/state/GameState.h"
#include "input/ActionCallbacks.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/sound/SoundHelper.h"
#include "presentation/focus/CursorTargetHighlight.h"
#include "ui/menu/system/ModalMessageDialog.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "tween/DOTween.h"
#include "tween/ShortcutsGraphic.h"
#include "tween/ShortcutsRectTransform.h"
#include "tween/ShortcutsTransform.h"
#include "ui/RectTransform.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::AnimatedScrollList, AnimatedScrollList)

namespace orvane {

namespace {

ui::RectTransform* RectOf(const engine::Ref<ui::Graphic>& graphic) {
    return graphic ? graphic->rectTransform() : nullptr;
}

// Sets the alpha at once, after killing the tweens that target the image so that none of them
// overwrites it.
void FadeNow(const engine::Ref<ui::Image>& image, float alpha) {
    if (!image) return;
    tween::DOTween::Kill(image.get());
    engine::Color c = image->color();
    c.a = alpha;
    image->set_color(c);
}

}  // namespace

// Captures the authored positions before a slide or frame animation changes them; OnEnable and
// AnimateFrames measure from these values.
void AnimatedScrollList::Awake() {
    if (engine::Transform* container = ContainerTransform()) {
        const engine::Vector3 p = container->localPosition();
        start_ = {p.x, p.y};
    }
    if (ui::RectTransform* frame = RectOf(FrameAGraphic)) {
        frameHome_ = frame->anchoredPosition();
        frameSize_ = frame->sizeDelta();
    }
}

void AnimatedScrollList::OnEnable() {
    inputsys::InputAction* navigate = UiAction(&UIActions::Action09);
    // Removing before adding keeps a repeated enable from leaving two subscriptions, which would
    // step twice for one press.
    RemoveStarted(navigate, this);
    AddStarted<AnimatedScrollList>(navigate, this,
                                   [](AnimatedScrollList& self, const CallbackContext& c) { self.OnNavigate(c); });
    offset_ = 0.0f;
    selected_ = 0;
    settled_ = false;
    if (engine::Transform* container = ContainerTransform()) container->set_localPosition({start_.x, start_.y, 0.0f});
    base_ = start_;
    inputEnabled_ = true;
    // Needs the offset, selection and start position set above, and must come before the advances
    // below, because Advance does nothing while the strip is empty.
    Rebuild();

    currentImage_ = FrameAImage;
    currentGraphic_ = FrameAGraphic;
    otherImage_ = FrameBImage;
    otherGraphic_ = FrameBGraphic;
    if (ui::RectTransform* frame = RectOf(currentGraphic_)) {
        tween::DOTween::Kill(frame);
        frame->set_anchoredPosition(frameHome_);
        frame->set_sizeDelta(frameSize_);
    }
    // A duration of zero applies the alpha without a visible fade: frame A is shown and frame B
    // hidden.
    if (currentImage_) tween::DOFade(currentImage_.get(), 1.0f, 0.0f);
    if (otherImage_) tween::DOFade(otherImage_.get(), 0.0f, 0.0f);
    if (frameOut_) frameOut_->Kill();
    if (frameIn_) frameIn_->Kill();
    frameOut_ = tween::DOTween::Sequence();
    frameIn_ = tween::DOTween::Sequence();

    // From entry 0 two advances select entry 2. This flag stays set for later enables, while the
    // advance-on-enable request below is used up by one.
    if (startTwoAhead_) {
        Advance();
        Advance();
    }
    if (advanceOnEnable_) {
        Advance();
        advanceOnEnable_ = false;
    }
}

void AnimatedScrollList::OnDisable() {
    RemoveStarted(UiAction(&UIActions::Action09), this);
    // Drops a request made while the list was enabled; one set after this point lasts until the
    // next enable.
    advanceOnEnable_ = false;
}

engine::Transform* AnimatedScrollList::ContainerTransform() const {
    return Container ? Container->transformPtr() : nullptr;
}

engine::Ref<engine::GameObject> AnimatedScrollList::GetPrefab(int32_t entry) const {
    switch (entry) {
        case 1: return Entry1Prefab;
        case 2: return Entry2Prefab;
        case 3: return Entry3Prefab;
        case 4: return Entry4Prefab;
        case 5: return Entry5Prefab;
        case 6: return Entry6Prefab;
        default: return Entry0Prefab;
    }
}

// The level is read at each call, but overlays are added only when an item is made, so items
// already in the strip keep their old look until they are replaced.
bool AnimatedScrollList::IsLocked(int32_t entry) { return GameState::MilestoneLevel == 1 && (entry == 3 || entry == 4); }

// Returns an empty reference when the prefab or the container is missing; callers must check it.
engine::Ref<engine::GameObject> AnimatedScrollList::MakeItem(int32_t entry, engine::Vector3 localPosition) {
    const engine::Ref<engine::GameObject> prefab = GetPrefab(entry);
    engine::Transform* container = ContainerTransform();
    if (!prefab || !container) return {};
    engine::Ref<engine::GameObject> item = engine::Object::Instantiate(prefab, container);
    if (!item) return {};
    item->transformPtr()->set_localRotation(engine::Quaternion::identity());
    item->transformPtr()->set_localPosition(localPosition);
    item->SetActive(true);
    return item;
}

// Builds outward from entry 2, placed at the start position, giving 6 0 1 2 3 4 5 6 0. Index 1 is
// then entry 0, matching the selection OnEnable sets. If the first item cannot be made, the strip
// stays empty and navigation does nothing.
void AnimatedScrollList::Rebuild() {
    for (const engine::Ref<engine::GameObject>& item : Items)
        if (item) engine::Object::Destroy(item.get());
    Items.clear();
    entries_.clear();
    const engine::Ref<engine::GameObject> first = MakeItem(2, {start_.x, start_.y, 0.0f});
    if (!first) return;
    Items.push_back(first);
    entries_.push_back(2);
    const auto* rect = dynamic_cast<const ui::RectTransform*>(first->transformPtr());
    // Must be known before the neighbours are added, since they are spaced by it.
    width_ = rect ? rect->sizeDelta().x : 0.0f;
    for (int32_t entry : {1, 0, 6}) AddFront(entry);
    for (int32_t entry : {3, 4, 5, 6, 0}) AddBack(entry);
    Recolor();
}

void AnimatedScrollList::AddFront(int32_t entry) {
    engine::Vector3 at = Items.empty() || !Items.front() ? engine::Vector3(start_.x, start_.y, 0.0f)
                                                         : Items.front()->transformPtr()->localPosition();
    at.x -= width_;
    const engine::Ref<engine::GameObject> item = MakeItem(entry, at);
    // Stored even when it is empty, so that Items and entries_ stay the same length and an index
    // means the same entry in both.
    Items.insert(Items.begin(), item);
    entries_.insert(entries_.begin(), entry);
    // Steps do not call Recolor, so an item that enters the strip has to get its locked look here.
    if (!item || !IsLocked(entry)) return;
    if (auto highlight = item->GetComponent<CursorTargetHighlight>()) highlight->SetColor(LockedColor);
    if (LockOverlayPrefab) engine::Object::Instantiate(LockOverlayPrefab, item->transformPtr());
}

void AnimatedScrollList::AddBack(int32_t entry) {
    engine::Vector3 at = Items.empty() || !Items.back() ? engine::Vector3(start_.x, start_.y, 0.0f)
                                                        : Items.back()->transformPtr()->localPosition();
    at.x += width_;
    const engine::Ref<engine::GameObject> item = MakeItem(entry, at);
    Items.push_back(item);
    entries_.push_back(entry);
    if (!item || !IsLocked(entry)) return;
    if (auto highlight = item->GetComponent<CursorTargetHighlight>()) highlight->SetColor(LockedColor);
    if (LockOverlayPrefab) engine::Object::Instantiate(LockOverlayPrefab, item->transformPtr());
}

void AnimatedScrollList::RemoveFirst() {
    if (Items.empty()) return;
    if (Items.front()) engine::Object::Destroy(Items.front().get());
    Items.erase(Items.begin());
    entries_.erase(entries_.begin());
}

void AnimatedScrollList::RemoveLast() {
    if (Items.empty()) return;
    if (Items.back()) engine::Object::Destroy(Items.back().get());
    Items.pop_back();
    entries_.pop_back();
}

void AnimatedScrollList::Colour(size_t position, const engine::Color& color, bool fade) const {
    if (position >= Items.size() || !Items[position]) return;
    const auto highlight = Items[position]->GetComponent<CursorTargetHighlight>();
    if (!highlight) return;
    if (fade)
        highlight->FadeToColor(color, ScrollDuration);
    else
        highlight->SetColor(color);
}

void AnimatedScrollList::Recolor() {
    for (size_t i = 0; i < Items.size(); ++i) {
        // The selected position wins over the lock: a locked entry at index 1 gets the selected
        // colour.
        const engine::Color& color = i == 1 ? SelectedColor : IsLocked(entries_[i]) ? LockedColor : NormalColor;
        Colour(i, color, false);
    }
}

// Keeps the rule that index 1 holds the selected entry and the last item repeats it. From 6 0 1 2
// 3 4 5 6 0, the selection becomes 1, a 1 is added at the back and the leading 6 goes, leaving 0 1
// 2 3 4 5 6 0 1.
void AnimatedScrollList::StepForward() {
    selected_ = (selected_ + 1) % EntryCount;
    AddBack(selected_);
    offset_ -= width_;
    RemoveFirst();
}

void AnimatedScrollList::StepBack() {
    // Adding EntryCount - 1 avoids a negative remainder: from 0 the selection becomes 6, and the
    // new front item is its predecessor, (6 + 6) % 7 = 5.
    selected_ = (selected_ + EntryCount - 1) % EntryCount;
    AddFront((selected_ + EntryCount - 1) % EntryCount);
    offset_ += width_;
    RemoveLast();
}

// The current frame moves right and fades out while the other opens from zero width, starting left
// of home. With home x 0 and an offset of 50 it travels from -50 to 0. The tweens in each sequence
// are joined, so they run together.
void AnimatedScrollList::AnimateFrames() {
    if (frameOut_) frameOut_->Kill();
    frameOut_ = tween::DOTween::Sequence();
    if (ui::RectTransform* frame = RectOf(currentGraphic_))
        frameOut_->Append(tween::DOAnchorPosX(frame, frameHome_.x + FrameOutDistance, FrameOutDuration));
    if (currentImage_) frameOut_->Join(tween::DOFade(currentImage_.get(), 0.0f, FrameOutDuration));

    if (frameIn_) frameIn_->Kill();
    frameIn_ = tween::DOTween::Sequence();
    const bool curved = FrameEase.length() > 0;
    const auto eased = [&](const tween::TweenPtr& t) { return curved ? t->SetEase(FrameEase) : t; };
    ui::RectTransform* incoming = RectOf(otherGraphic_);
    if (incoming) {
        incoming->set_anchoredPosition({frameHome_.x - FrameInOffset, frameHome_.y});
        incoming->set_sizeDelta({0.0f, frameSize_.y});
    }
    FadeNow(otherImage_, 0.0f);
    if (incoming) {
        frameIn_->Append(eased(tween::DOSizeDelta(incoming, frameSize_, FrameInDuration)));
        frameIn_->Join(eased(tween::DOAnchorPosX(incoming, frameHome_.x, FrameInDuration)));
    }
    if (otherImage_) frameIn_->Join(eased(tween::DOFade(otherImage_.get(), 1.0f, FrameInDuration)));

    // The incoming frame becomes the current one, so the next step animates it out and reuses the
    // other.
    std::swap(currentImage_, otherImage_);
    std::swap(currentGraphic_, otherGraphic_);
}

void AnimatedScrollList::ScrollToCurrent() {
    Colour(1, SelectedColor, true);
    // The killed slide's completion callback does not run, so base_ and offset_ still describe the
    // last settled position plus the steps since. With width 100 and base 0, two quick steps aim
    // at -100 and then -200, wherever the first slide was interrupted.
    if (move_) move_->Kill();
    move_ = nullptr;
    // A new scroll supersedes a finished one that was not yet taken.
    settled_ = false;
    engine::Transform* container = ContainerTransform();
    if (!container) return;
    const engine::Ref<AnimatedScrollList> self(this);
    move_ = tween::DOLocalMoveX(container, base_.x + offset_, ScrollDuration)->SetEase(ScrollEase)->OnComplete([self] {
        // The component may be destroyed before the tween completes.
        if (!self) return;
        if (engine::Transform* moved = self->ContainerTransform()) {
            const engine::Vector3 p = moved->localPosition();
            self->base_ = {p.x, p.y};
        }
        // The slide is now part of base_; keeping the offset would count it again on the next
        // scroll.
        self->offset_ = 0.0f;
        self->settled_ = true;
        self->move_ = nullptr;
    });
}

bool AnimatedScrollList::ConsumeSettled() {
    const bool settled = settled_;
    settled_ = false;
    return settled;
}

// Does not skip locked entries, unlike OnNavigate. The old item is coloured before the step
// because index 1 refers to the new selection afterwards.
void AnimatedScrollList::Advance() {
    if (!inputEnabled_ || Items.empty()) return;
    Colour(1, NormalColor, true);
    StepForward();
    AnimateFrames();
    ScrollToCurrent();
}

void AnimatedScrollList::AdvanceNow() {
    Advance();
    // Cleared even when Advance did nothing, so the next enable does not make the step again.
    advanceOnEnable_ = false;
}

void AnimatedScrollList::OnNavigate(const CallbackContext& context) {
    if (!inputEnabled_ || ModalMessageDialog::IsOpen() || Items.empty()) return;
    Colour(1, IsLocked(selected_) ? LockedSelectionColor : NormalColor, true);
    const float x = context.ReadValue<engine::Vector2>().x;
    // At most a full turn: at least one entry is never locked.
    if (x > 0.0f) {
        StepForward();
        // With entries 3 and 4 locked, moving forward from 2 takes three steps to 5; the offset
        // grows by three widths and a single slide covers them.
        for (int32_t i = 1; i < EntryCount && IsLocked(selected_); ++i) StepForward();
    } else if (x < 0.0f) {
        StepBack();
        for (int32_t i = 1; i < EntryCount && IsLocked(selected_); ++i) StepBack();
    }
    AnimateFrames();
    ScrollToCurrent();
    if (AssetManager::HasInstance()) SoundHelper::PlayInterfaceSound(AssetManager::Instance()->GetAssetSlot08());
}

void AnimatedScrollList::DescribeFields(engine::Fields<AnimatedScrollList>& f) {
    using L = AnimatedScrollList;
    f("Container", &L::Container)("Items", &L::Items)("Entry0Prefab", &L::Entry0Prefab)("Entry1Prefab", &L::Entry1Prefab)(
        "Entry2Prefab", &L::Entry2Prefab)("Entry5Prefab", &L::Entry5Prefab)("Entry6Prefab", &L::Entry6Prefab)(
        "Entry3Prefab", &L::Entry3Prefab)("Entry4Prefab", &L::Entry4Prefab)("FrameOutDuration", &L::FrameOutDuration)(
        "FrameInDuration", &L::FrameInDuration)("FrameOutDistance", &L::FrameOutDistance)(
        "FrameInOffset", &L::FrameInOffset)("FrameAImage", &L::FrameAImage)("FrameAGraphic", &L::FrameAGraphic)(
        "FrameBImage", &L::FrameBImage)("FrameBGraphic", &L::FrameBGraphic)("ScrollDuration", &L::ScrollDuration)(
        "LockOverlayPrefab", &L::LockOverlayPrefab);
}

}  // namespace orvane
