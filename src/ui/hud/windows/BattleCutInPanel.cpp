/*
 * Plays a cut-in for the battle's second unit. A load step fills one side with the portrait and
 * name sprites, PlayAsync then animates the side chosen by the director, and the flow watches
 * isFinished before it calls Close. The side to be played must have been filled beforehand, since
 * PlayAsync loads nothing. The steps are coroutines, so the panel or its side may vanish at any
 * wait and is tested again afterwards.
 */
#include "ui/hud/windows/BattleCutInPanel.h"

#include "boot/AssetAddress.h"
#include "character/status/StatusSetup.h"
#include "flow/battle/BattleCameraDirector.h"
#include "flow/battle/BattleContext.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/ActorView.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/BodyData.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/sound/SoundHelper.h"
#include "ui/hud/battle/CutInSide.h"
#include "ui/hud/windows/UiWindowLoader.h"

#include "addressables/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/Sprite.h"
#include "localization/LocalizationSettings.h"
#include "task/Waits.h"
#include "tween/DOTween.h"
#include "tween/ShortcutsGraphic.h"
#include "tween/ShortcutsRectTransform.h"
#include "tween/TweenTask.h"

#include <stdexcept>

namespace orvane {

namespace {

// Returns a plain reference that is valid only while the object lives. A part whose transform is
// not a rect is a setup error and throws.
ui::RectTransform& RectOf(const engine::Ref<engine::GameObject>& object) {
    auto* rect = dynamic_cast<ui::RectTransform*>(object.Checked().transformPtr());
    if (!rect) throw engine::NullReferenceException("BattleCutInPanel: a sliding part has no rect");
    return *rect;
}

// The reference points into the unit's component, so it must not be used after a co_await.
StatusSetup& ProfileOf(const engine::Ref<CharacterBase>& unit) {
    CharacterBase& character = unit.Checked();
    auto* extended = character.Components ? dynamic_cast<StatusSetup*>(character.Components->Component.get()) : nullptr;
    if (!extended || !extended->Calculator)
        throw engine::NullReferenceException("BattleCutInPanel: the second unit has no profile");
    return *extended;
}

// Empty when no battle is running; ProfileOf is where a missing unit then surfaces.
engine::Ref<CharacterBase> SecondUnit() {
    const engine::Ref<BattleContext> battle = GlobalGameState::Battle();
    return battle ? battle->GetSecondUnit() : engine::Ref<CharacterBase>();
}

// A sprite of the address, waited for on the player loop; throws when none loads.
task::Task<engine::Ref<engine::Sprite>> LoadSpriteAsync(std::string address) {
    auto handle = addressables::Addressables::LoadAssetAsync<engine::Sprite>(address);
    co_await handle;
    const engine::Ref<engine::Sprite> sprite = handle.Result();
    // A missing sprite becomes an exception, so FillSideAsync handles it like any other load
    // failure.
    if (!sprite) throw std::runtime_error("no sprite at " + address);
    co_return sprite;
}

// Blocks the calling thread until the sprite is there, unlike LoadSpriteAsync.
engine::Ref<engine::Sprite> LoadSpriteNow(const std::string& address) {
    auto handle = addressables::Addressables::LoadAssetAsync<engine::Sprite>(address);
    const engine::Ref<engine::Sprite> sprite = handle.WaitForCompletion();
    if (!sprite) throw std::runtime_error("no sprite at " + address);
    return sprite;
}

// Throws for an unknown key, which sends FillSideAsync to the default pair.
std::string EntryText(const engine::Ref<localization::StringTable>& table, const std::string& key) {
    const localization::StringTableEntry* entry = table.Checked().GetEntry(key);
    if (!entry) throw std::out_of_range("no name entry " + key);
    return entry->Value();
}

// Keeps red, green and blue, so the later fade changes nothing but the opacity.
void ClearAlpha(const engine::Ref<ui::Graphic>& graphic) {
    ui::Graphic& g = graphic.Checked();
    engine::Color c = g.color();
    c.a = 0.0f;
    g.set_color(c);
}

// The target is the colour at the time of this call with alpha 1, so tints must be set before. The
// pointer is not tested here: PlayAsync has already passed the same five graphics through
// ClearAlpha.
tween::TweenPtr FadeIn(const engine::Ref<ui::Graphic>& graphic, float duration) {
    ui::Graphic* g = graphic.get();
    engine::Color to = g->color();
    to.a = 1.0f;
    return tween::DOColor(g, to, duration)->SetEase(tween::Ease::InCubic);
}

void SnapX(ui::RectTransform& rect, float x, float y) { rect.set_anchoredPosition(engine::Vector2(x, y)); }

// The unit's own sound needs a table row, a sound key and an ActorView; if one is missing it is
// skipped and the interface sound still plays.
void PlaySounds(const engine::Ref<CharacterBase>& unit) {
    if (MasterDataHost::HasInstance()) {
        const BodyData row = MasterDataHost::Instance()->Get<BodyData>(ProfileOf(unit).Calculator->CharacterId());
        const engine::Ref<ActorView> view = unit->GetComponent<ActorView>();
        if (row && row->SoundSetName() && view)
            view->Sound.PlayKeyed(row->SoundSetName()->string_view(), BattleCutInPanel::SoundPartA,
                                  BattleCutInPanel::SoundPartB, -1, 1.0f);
    }
    if (AssetManager::HasInstance()) SoundHelper::PlayInterfaceSound(AssetManager::Instance()->GetAssetSlot74());
}

}  // namespace

void BattleCutInPanel::Awake() {
    if (const engine::Ref<UiWindowLoader> loader = UiWindowLoader::OfHud())
        loader->cutInPanel = engine::Ref<BattleCutInPanel>(this);
    // A failed table lookup is logged and leaves nameTable empty, so the panel still wakes.
    try {
        nameTable = localization::LocalizationSettings::StringDatabase().GetTable(localization::TableReference(NameTableName));
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
    }
}

task::Task<void> BattleCutInPanel::LoadSideAAsync(BattleCameraDirector& /*owner*/) {
    // Tested after the load, because the panel can be destroyed while the sprites are on their
    // way.
    const engine::Ref<BattleCutInPanel> self(this);
    const engine::Ref<CutInSide> filled = co_await FillSideAsync(sideA, SuffixA);
    if (self) sideA = filled;
}

task::Task<void> BattleCutInPanel::LoadSideBAsync(BattleCameraDirector& /*owner*/) {
    const engine::Ref<BattleCutInPanel> self(this);
    const engine::Ref<CutInSide> filled = co_await FillSideAsync(sideB, SuffixB);
    if (self) sideB = filled;
}

// Side and suffix are taken by value, since the coroutine continues after the caller's arguments
// may be gone.
task::Task<engine::Ref<CutInSide>> BattleCutInPanel::FillSideAsync(engine::Ref<CutInSide> side, std::string suffix) {
    const engine::Ref<CharacterBase> unit = SecondUnit();
    const StatusSetup& profile = ProfileOf(unit);
    // Copied: the unit may go while the portrait loads.
    const std::string nameKey = profile.Calculator->Name();
    const std::string portraitAddress = AssetAddress::CutInImage(profile.Calculator->HudImageName()) + suffix;
    // Held locally so that no member of the panel is read after the first wait.
    const engine::Ref<localization::StringTable> table = nameTable;
    engine::Ref<engine::Sprite> portrait;
    engine::Ref<engine::Sprite> name;
    // C++ allows no co_await inside a catch block, so the handler only sets this flag and the
    // fallback is loaded below.
    bool failed = false;
    try {
        portrait = co_await LoadSpriteAsync(portraitAddress);
        name = LoadSpriteNow(EntryText(table, nameKey));
    } catch (const std::exception&) {
        failed = true;
    }
    // Either failure replaces both images, so a portrait that did load is dropped with its missing
    // name. An error in the default pair is not caught and reaches the awaiting code.
    if (failed) {
        engine::Debug::LogError(LoadFailedLog);
        portrait = co_await LoadSpriteAsync(AssetAddress::CutInImage(FallbackImageName) + SuffixB);
        name = LoadSpriteNow(EntryText(table, FallbackNameKey));
    }
    CutInSide& s = side.Checked();
    s.portraitImage.Checked().set_sprite(portrait);
    s.nameImage.Checked().set_sprite(name);
    // Each rect takes its sprite's own size, as portraits and names differ in their dimensions.
    s.portraitRect.Checked().set_sizeDelta(engine::Vector2(portrait->rect().width(), portrait->rect().height()));
    s.nameRect.Checked().set_sizeDelta(engine::Vector2(name->rect().width(), name->rect().height()));
    co_return side;
}

// The director is read only before the first wait, so it need not live through the animation.
task::Task<void> BattleCutInPanel::PlayAsync(BattleCameraDirector& owner, float duration) {
    const engine::Ref<BattleCutInPanel> self(this);
    const engine::Ref<CutInSide> sideRef = owner.OpponentOnRight ? sideB : sideA;
    CutInSide& side = sideRef.Checked();
    ui::RectTransform& band = RectOf(side.bandObject);
    ui::RectTransform& portrait = RectOf(side.portraitObject);
    ui::RectTransform& title = RectOf(side.titleObject);
    // Tweens left from an earlier run would keep moving these rects away from the start positions
    // set below.
    for (const void* target : {static_cast<const void*>(&band), static_cast<const void*>(&portrait),
                               static_cast<const void*>(&title)})
        tween::DOTween::Kill(target);
    // The portrait takes the band's height as well, so the two slide along one line; the title
    // keeps its x and moves vertically.
    const float bandY = band.anchoredPosition().y;
    band.set_anchoredPosition(engine::Vector2(side.bandStartX, bandY));
    portrait.set_anchoredPosition(engine::Vector2(side.portraitStartX, bandY));
    title.set_anchoredPosition(engine::Vector2(title.anchoredPosition().x, side.titleStartY));

    co_await task::DelaySeconds(LeadSeconds, task::DelayType::DeltaTime, task::PlayerLoopTiming::Update, {});
    // The rect references above belong to the side's objects, so going on requires the side as
    // well as the panel.
    if (!self || !sideRef) co_return;

    // Shown only now, already at the start positions. The alphas are cleared before the next wait,
    // so no frame shows the graphics opaque.
    side.bandObject->SetActive(true);
    side.portraitObject->SetActive(true);
    side.titleObject->SetActive(true);
    for (const engine::Ref<ui::Graphic>& g : {side.graphicA, engine::Ref<ui::Graphic>(side.portraitImage.get()), side.graphicB,
                                            side.graphicC, engine::Ref<ui::Graphic>(side.nameImage.get())})
        ClearAlpha(g);

    const engine::Ref<ui::RectMask2D> mask = side.revealMask;
    const engine::Vector4 maskFrom = mask.Checked().padding();
    // Both callbacks test the mask, as it may be destroyed while the tween runs; the getter then
    // answers with the starting padding.
    const tween::TweenPtr maskTween = tween::DOTween::To(
        [mask, maskFrom] { return mask ? mask->padding() : maskFrom; },
        [mask](engine::Vector4 p) {
            if (mask) mask->set_padding(p);
        },
        engine::Vector4(0.0f, 90.0f, 0.0f, 0.0f), MaskSeconds);
    maskTween->SetTarget(mask.get());

    PlaySounds(SecondUnit());

    const float bandEndX = side.bandEndX;
    const float portraitEndX = side.portraitEndX;
    ui::RectTransform* bandPtr = &band;
    ui::RectTransform* portraitPtr = &portrait;
    const tween::SequencePtr sequence = tween::DOTween::Sequence();
    // Insert times are seconds from the sequence's start, so the parts overlap. With a duration of
    // 0.5 the last fade ends at 1.45, but the mask runs from 0.6 to 1.8 and sets the length.
    // isFinished then follows about 5.3 seconds after the call: 0.5 lead, 1.8 sequence, 3 hold.
    sequence->Insert(0.0f, FadeIn(side.graphicA, duration))
        ->Insert(0.0f, tween::DOAnchorPosX(&band, bandEndX, duration))
        ->Insert(0.3f, tween::DOAnchorPosX(&portrait, portraitEndX, duration))
        ->Insert(0.4f, FadeIn(engine::Ref<ui::Graphic>(side.portraitImage.get()), duration))
        ->Insert(0.45f, FadeIn(side.graphicB, duration))
        ->Insert(0.6f, maskTween)
        ->Insert(0.7f, tween::DOAnchorPosY(&title, side.titleEndY, duration))
        ->Insert(0.75f, FadeIn(side.graphicC, duration))
        ->Insert(0.9f, tween::DOAnchorPosY(&title, side.titleEndY, duration))
        ->Insert(0.95f, FadeIn(engine::Ref<ui::Graphic>(side.nameImage.get()), duration));
    // Sets the exact end positions, with the portrait again at the band's height. The raw rect
    // pointers are used only after the side has proved alive.
    sequence->OnComplete([sideRef, bandPtr, portraitPtr, bandEndX, portraitEndX] {
        if (!sideRef) return;
        const float y = bandPtr->anchoredPosition().y;
        SnapX(*bandPtr, bandEndX, y);
        SnapX(*portraitPtr, portraitEndX, y);
    });
    co_await tween::ToTask(sequence);
    if (!self) co_return;

    co_await task::DelaySeconds(HoldSeconds, task::DelayType::DeltaTime, task::PlayerLoopTiming::Update, {});
    // Set last, so the flow's polling covers the hold time too.
    if (self) isFinished = true;
}

void BattleCutInPanel::Close() {
    // The slot is emptied first, so the loader no longer offers a panel that is being destroyed.
    if (const engine::Ref<UiWindowLoader> loader = UiWindowLoader::OfHud()) loader->cutInPanel = {};
    engine::Object::Destroy(gameObject());
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::BattleCutInPanel, BattleCutInPanel)
ENGINE_REGISTER_TYPE_NAMED(orvane::CutInSide, CutInSide)
