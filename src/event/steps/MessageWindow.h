/*
 * Declares the component through which event scripts drive the message UI. Most calls return an
 * IEventStep that the script can wait on, while calls returning void, such as AddChoice or
 * RemoveObject, give it nothing to wait for. The public Refs point at the panels and widgets, and
 * the speaker fields carry the current id, kind, side and name alpha from one call to the next.
 * OnScriptStart and OnScriptEnd frame each script and are told whether it is linked to another,
 * which decides what survives between them.
 */
#pragma once

#include "foundation/scripting/EventServiceBase.h"
#include "foundation/scripting/IEventMessageService.h"

#include "addressables/AssetReference.h"
#include "addressables/AsyncOperationHandle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/rendering/Sprite.h"
#include "engine/serialization/Fields.h"
#include "tween/Tween.h"
#include "ui/Image.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// Forward declarations are enough here because these types appear only inside engine::Ref. Code
// that calls into one of them needs that type's own header, which keeps this header cheap to
// include.
class ChoicePanel;
class DirectionIndicator;
class IconTweenList;
class InputDrivenScreen;
class ModelPreview;
class ShopScreen;
class SlidingMessagePanel;
class SpriteListPanel;
class TextHolder;
class TextLabel;
class TextRevealAnimator;
class TutorialListPages;
class UIResizeTween;

// The event message window: lines with their speaker's name, side and portrait, choices, captions,
// sprites, a full-size picture, a placed object, a note, timed text, the picture-and-text sequence,
// the shop and the tutorials. A script that follows another from the queue keeps its speaker,
// panels, object and picture; the portraits loaded over a chain are released at its end.
class MessageWindow : public EventServiceComponent, public IEventMessageService {
public:
    static constexpr float ReplaceFadeSeconds = 0.2f;
    static constexpr float GraphicsFadeSeconds = 0.5f;
    static constexpr float TimedTextSpeed = 100.0f;
    static constexpr float SequenceImageFadeSeconds = 1.0f;
    static constexpr float SequenceEntryFadeSeconds = 0.5f;
    static constexpr float SequenceEntryHoldSeconds = 2.0f;
    // Side codes of the speaker.
    static constexpr std::int32_t NoSide = -1;
    // The public speaker setters take a bool onRight, so they can ask only for left or right.
    // NoSide is the starting value of SpeakerSide and cannot be requested through them.
    static constexpr std::int32_t LeftSide = 0;
    static constexpr std::int32_t RightSide = 1;
    // Speaker kinds.
    static constexpr std::int32_t OtherSpeaker = 0;
    // Kept apart from the speaker's id, because the player is set through a call of its own and
    // has a separate name colour and portrait source.
    static constexpr std::int32_t PlayerSpeaker = 1;
    static constexpr std::string_view NoPortraitLog = "MessageWindow: no portrait ";

    engine::Ref<engine::GameObject> TextPanel;
    engine::Ref<engine::GameObject> SecondPanel;
    engine::Ref<engine::GameObject> CaptionPanel;
    engine::Ref<UIResizeTween> Caption;
    engine::Ref<engine::GameObject> SpritePanel;
    engine::Ref<SpriteListPanel> Sprites;
    engine::Ref<engine::GameObject> NotePanel;
    engine::Ref<TextHolder> Note;
    engine::Ref<engine::GameObject> SequencePanel;
    engine::Ref<InputDrivenScreen> SequenceScreen;
    engine::Ref<ModelPreview> Sequence;
    engine::Ref<TextLabel> LeftName;
    engine::Ref<TextLabel> RightName;
    // Both name colours start as opaque white. The alpha for a particular line arrives separately
    // as nameAlpha, so a faded name needs no change to these values.
    engine::Color PlayerNameColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color OtherNameColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Ref<TextRevealAnimator> Text;
    engine::Ref<TextRevealAnimator> TimedText;
    engine::Ref<DirectionIndicator> SideIndicator;
    engine::Ref<SlidingMessagePanel> Portrait;
    engine::Ref<ChoicePanel> Choices;
    engine::Ref<IconTweenList> Graphics;
    engine::Ref<ui::RawImage> Picture;
    engine::Ref<engine::Transform> ObjectAnchor;
    engine::Ref<engine::GameObject> PlacedObject;
    engine::Ref<ShopScreen> Shop;
    engine::Ref<TutorialListPages> Tutorial;
    // The player's portrait when the player character's body names none.
    addressables::AssetReference PlayerPortrait;

    // Every portrait loaded since the last chain of scripts ended.
    std::vector<addressables::AsyncOperationHandle<engine::Sprite>> LoadedPortraits;
    float TextSpeedFactor = 1.0f;
    // Optional so that having no speaker stays distinct from a speaker whose id is an empty
    // string.
    std::optional<std::string> Speaker;
    std::int32_t SpeakerKind = OtherSpeaker;
    std::int32_t SpeakerSide = NoSide;
    bool WindowHidden = false;
    float NameAlpha = 1.0f;

    // ---- IEventMessageService ----
    std::shared_ptr<IEventStep> ShowText(const std::string& text, const std::string& unusedText, float charactersPerSecond,
                                         float unusedNumber, bool preAdvanced, bool absoluteSpeed) override;
    std::shared_ptr<IEventStep> HideText() override;
    // Returns no step, so a script adds its choices one call after another and waits only on
    // ShowChoices, whose handle is typed with ChoicePayload to carry the outcome.
    void AddChoice(const std::string& text, const std::string& condition, const std::string& label,
                   const BacklogRequest& request) override;
    std::shared_ptr<StepHandle<ChoicePayload>> ShowChoices(std::int32_t defaultIndex) override;
    // Returns a copy, so a caller that keeps the result is unaffected when a later line changes
    // the speaker. Test it for a value before reading the id.
    std::optional<std::string> SpeakerId() const override { return Speaker; }
    void SetSpeakerName(const std::string& name) override;
    void Configure(const engine::Ref<ShopScreen>& shop, float textSpeedFactor) override;
    // The caller names the portrait by key and variant. SetPlayerSpeaker has no key parameter,
    // because the player's portrait comes from the character's body or from the PlayerPortrait
    // reference.
    void SetSpeaker(const std::string& id, const std::string& displayName, const std::string& portraitKey,
                    std::int32_t variant, bool onRight, float nameAlpha) override;
    void SetPlayerSpeaker(const std::string& id, const std::string& displayName, std::int32_t variant, bool onRight,
                          float nameAlpha) override;
    std::shared_ptr<IEventStep> FadeInGraphics() override;
    std::shared_ptr<IEventStep> FadeOutGraphics() override;
    std::shared_ptr<IEventStep> ShowCaption(const std::string& text, float seconds, float autoHide) override;
    std::shared_ptr<IEventStep> HideCaption(float seconds) override;
    std::shared_ptr<IEventStep> ShowCaptionText(const std::string& text, float seconds) override;
    std::shared_ptr<IEventStep> ShowCaptionStyled(const std::string& text, float seconds, engine::Vector2Int size,
                                                  engine::Vector2Int offset, engine::Color colour,
                                                  engine::Vector2Int anchor, float hold, bool extend,
                                                  float divisor) override;
    // Takes the sprite itself and no key, whereas HideSprite and AnimateSprite pick their target
    // by a string key. A script that wants to hide or animate a sprite later must therefore know
    // its key.
    std::shared_ptr<IEventStep> ShowSprite(const engine::Ref<engine::Sprite>& sprite, engine::Vector2 position,
                                           float seconds) override;
    std::shared_ptr<IEventStep> HideSprite(const std::string& key, float seconds) override;
    // Works on a texture rather than a sprite, which is why Picture is a RawImage. The size is
    // passed in by the caller.
    std::shared_ptr<IEventStep> ShowImage(const engine::Ref<engine::Texture>& image, engine::Vector2 size,
                                          float fadeSeconds, bool flipVertical) override;
    std::shared_ptr<IEventStep> HideImage(float fadeSeconds) override;
    std::shared_ptr<IEventStep> ShowObject(const engine::Ref<engine::GameObject>& object) override;
    // Returns void, unlike ShowObject, so a script has no step to wait on for the removal.
    void RemoveObject() override;
    std::shared_ptr<IEventStep> AnimateSprite(const std::string& key, float seconds, float fromAlpha,
                                              float toAlpha) override;
    std::shared_ptr<IEventStep> ClearSprites() override;
    std::shared_ptr<IEventStep> ShowNote(const std::string& text) override;
    std::shared_ptr<IEventStep> HideNote() override;
    std::shared_ptr<IEventStep> ShowTimedText(const std::string& text, float holdSeconds, float fadeSeconds) override;
    // Entries, captions and pictures come as three separate lists, so their types do not tie the
    // lengths together. Keep them aligned when building a call.
    std::shared_ptr<IEventStep> PlaySequence(const std::vector<std::string>& entries,
                                             const std::vector<std::string>& captions,
                                             const std::vector<engine::Ref<engine::Texture>>& pictures,
                                             float delaySeconds) override;
    std::shared_ptr<IEventStep> CloseSequence() override;
    // The variant for callers that cannot wait on a step, while CloseSequence returns one.
    void CloseSequenceNow() override;
    std::shared_ptr<IEventStep> OpenShop(std::int32_t kind, std::int32_t shopId, const engine::Ref<CharacterBase>& character,
                                         std::int64_t bodyId, bool closeAfterPurchase,
                                         std::int32_t preselectedItemId) override;
    // A plain query answered at once, so a script can branch on it without waiting.
    bool HasHudEntry(std::int32_t id) override;
    std::shared_ptr<IEventStep> ShowTutorial(std::int32_t id, bool force) override;
    // Takes the same arguments as AddChoiceTag2. The private AddTaggedChoice adds a tag number to
    // this list, so a change to the parameters has to be made in all three and in the interface.
    void AddChoiceTag1(const std::string& text, const std::string& condition, const ChoiceFlagList& required,
                       const ChoiceFlagList& excluded, const std::string& label, const BacklogRequest& request) override;
    void AddChoiceTag2(const std::string& text, const std::string& condition, const ChoiceFlagList& required,
                       const ChoiceFlagList& excluded, const std::string& label, const BacklogRequest& request) override;

    // ---- Lifecycle ----
    void OnScriptStart(const engine::Ref<EventScriptAsset>& script, bool chained) override;
    // The flag mirrors chained in OnScriptStart: true here means that the next script continues
    // this one. Passing false ends the chain, and with it the life of the portraits gathered in
    // LoadedPortraits.
    void OnScriptEnd(bool anotherQueued) override;
    // Wakes with every panel hidden, whatever the prefab left shown.
    void Awake() override;
    // Addressables loads stay counted until their handles are released, so whatever is still held
    // when the component goes away matters here.
    void OnDestroy() override;

    // Every panel, the portrait and the tutorial hidden.
    void HideAllPanels();
    // Loads the player portrait reference at once unless it is loaded.
    void LoadPlayerPortrait();
    // Releases the player portrait reference's load and every loaded portrait.
    void ReleasePortraits();

    // Whether every required name counts as set and no excluded one does; a missing list restricts
    // nothing.
    static bool TagRuleHolds(const ChoiceFlagList& required, const ChoiceFlagList& excluded);

    // Static because it describes the fields of the type to the serializer rather than the values
    // of one window. A new field that must be serialized has to be described there as well as
    // declared here.
    static void DescribeFields(engine::Fields<MessageWindow>& f);

private:
    void AddTaggedChoice(std::int32_t tag, const std::string& text, const std::string& condition,
                         const ChoiceFlagList& required, const ChoiceFlagList& excluded, const std::string& label,
                         const BacklogRequest& request);
    // Shared form of the two speaker setters. It receives the portrait already loaded and the
    // colour already chosen, so the differences between the player and others are settled before
    // this call.
    void SetUpSpeaker(std::int32_t kind, const std::string& id, const std::string& displayName,
                      const engine::Ref<engine::Sprite>& portrait, engine::Color colour, bool onRight, float nameAlpha);
    // The localized portrait of the key in the variant, else in variant 0; none (with a warning).
    engine::Ref<engine::Sprite> LoadPortrait(const std::string& key, std::int32_t variant);
    // A single attempt at one variant, which lets LoadPortrait try twice: for variant 3 it asks
    // for 3 first, then for 0, and warns only when both give nothing.
    engine::Ref<engine::Sprite> TryLoadPortrait(const std::string& key, std::int32_t variant);
    // The player character's portrait key (its body's), empty without one.
    static std::string PlayerPortraitKey();
    // Uses the same left or right choice as the speaker setters, so the portrait and the name can
    // stay on one side.
    void SlidePortrait(bool onRight);
    void ReleasePlacedObject();
    void ClearSequenceScreen();

    // Held as a member so that the fade can still be reached after the call that started it has
    // returned.
    tween::TweenPtr pictureFade_;
};

}  // namespace orvane
