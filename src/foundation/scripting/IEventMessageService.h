#pragma once

#include "foundation/scripting/IEventServiceDisposal.h"

#include "foundation/scripting/EmptyEventStep.h"
#include "foundation/scripting/IEventStep.h"
#include "foundation/scripting/StepHandle.h"
#include "foundation/scripting/ChoicePayload.h"

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Sprite;
class Texture;
}  // namespace engine

namespace orvane {

struct BacklogRequest;
class CharacterBase;
class ShopScreen;

// The event scripts' service for message windows. An operation left out by an implementation
// does nothing; a step operation answers the empty step.
class IEventMessageService : public IEventServiceDisposal {
public:
    // The flag names a tagged choice tests; a name or the whole list may be absent.
    using ChoiceFlagList = std::optional<std::vector<std::optional<std::string>>>;
    // The speaker id of the player's own lines.
    static constexpr std::string_view PlayerSpeakerId = "Player";

    virtual ~IEventMessageService() = default;

    // ---- Choices and the HUD's id list ----
    // Shows the choices added so far; the step's result is the picked row's payload. With a default
    // index of 0 or more, skipping the step picks that row (the last one when fewer are shown); a
    // negative index cannot be skipped. The default answers a finished step without a pick.
    virtual std::shared_ptr<StepHandle<ChoicePayload>> ShowChoices(std::int32_t /*defaultIndex*/) {
        auto step = std::make_shared<StepHandle<ChoicePayload>>();
        step->SetDone(true);
        return step;
    }
    // Whether the HUD's id list holds the id.
    virtual bool HasHudEntry(std::int32_t /*id*/) { return false; }

    // Choices and the sprite panel.
    // Adds a choice (tag 0) unless the condition is not blank and evaluates to false; picking it
    // calls the label and records the request in the backlog.
    virtual void AddChoice(const std::string& /*text*/, const std::string& /*condition*/, const std::string& /*label*/,
                           const BacklogRequest& /*request*/) {}
    // Fades the keyed sprite of the sprite panel from one alpha to another; a skip sets the end alpha.
    virtual std::shared_ptr<IEventStep> AnimateSprite(const std::string& /*key*/, float /*seconds*/,
                                                      float /*fromAlpha*/, float /*toAlpha*/) {
        return EmptyEventStep::Instance();
    }
    // Done one pass after it is added; clears the sprite panel when it finishes.
    virtual std::shared_ptr<IEventStep> ClearSprites() { return EmptyEventStep::Instance(); }
    // As AddChoice, the choice tagged 1 (AddChoiceTag2: 2) when every required flag is set and no
    // excluded one is, else 0. A flag is set when its count or its secondary count is above 0.
    virtual void AddChoiceTag1(const std::string& /*text*/, const std::string& /*condition*/,
                               const ChoiceFlagList& /*required*/, const ChoiceFlagList& /*excluded*/,
                               const std::string& /*label*/, const BacklogRequest& /*request*/) {}
    virtual void AddChoiceTag2(const std::string& /*text*/, const std::string& /*condition*/,
                               const ChoiceFlagList& /*required*/, const ChoiceFlagList& /*excluded*/,
                               const std::string& /*label*/, const BacklogRequest& /*request*/) {}

    // ---- Lines and speakers ----
    // A message line revealed at the characters per second (times the text speed unless absolute);
    // the step ends on the advance after the reveal (at once after it when preAdvanced). The second
    // text and the fourth number are not used.
    virtual std::shared_ptr<IEventStep> ShowText(const std::string& /*text*/, const std::string& /*unusedText*/,
                                                 float /*charactersPerSecond*/, float /*unusedNumber*/,
                                                 bool /*preAdvanced*/, bool /*absoluteSpeed*/) {
        return EmptyEventStep::Instance();
    }
    virtual std::shared_ptr<IEventStep> HideText() { return EmptyEventStep::Instance(); }
    // The last speaker set, or none.
    virtual std::optional<std::string> SpeakerId() const { return std::nullopt; }
    // A speaker without a portrait, on the right.
    virtual void SetSpeakerName(const std::string& /*name*/) {}
    // The scene's shop screen and the options' text speed, at every scene set-up of the player.
    virtual void Configure(const engine::Ref<ShopScreen>& /*shop*/, float /*textSpeedFactor*/) {}
    // The portrait is the localized image of the key in the variant.
    virtual void SetSpeaker(const std::string& /*id*/, const std::string& /*displayName*/,
                            const std::string& /*portraitKey*/, std::int32_t /*variant*/, bool /*onRight*/,
                            float /*nameAlpha*/) {}
    // The portrait of the player's character.
    virtual void SetPlayerSpeaker(const std::string& /*id*/, const std::string& /*displayName*/,
                                  std::int32_t /*variant*/, bool /*onRight*/, float /*nameAlpha*/) {}

    // ---- Graphics, captions and notes ----
    virtual std::shared_ptr<IEventStep> FadeInGraphics() { return EmptyEventStep::Instance(); }
    virtual std::shared_ptr<IEventStep> FadeOutGraphics() { return EmptyEventStep::Instance(); }
    // Fades the caption in; with autoHide above 0 it fades out again over that many seconds.
    virtual std::shared_ptr<IEventStep> ShowCaption(const std::string& /*text*/, float /*seconds*/, float /*autoHide*/) {
        return EmptyEventStep::Instance();
    }
    virtual std::shared_ptr<IEventStep> HideCaption(float /*seconds*/) { return EmptyEventStep::Instance(); }
    // A caption scrolled through the default viewport.
    virtual std::shared_ptr<IEventStep> ShowCaptionText(const std::string& /*text*/, float /*seconds*/) {
        return EmptyEventStep::Instance();
    }
    // A caption scrolled through the given viewport, with the effect colour and offset, the hold,
    // the scroll-out and its divisor.
    virtual std::shared_ptr<IEventStep> ShowCaptionStyled(const std::string& /*text*/, float /*seconds*/,
                                                          engine::Vector2Int /*size*/, engine::Vector2Int /*offset*/,
                                                          engine::Color /*colour*/, engine::Vector2Int /*anchor*/,
                                                          float /*hold*/, bool /*extend*/, float /*divisor*/) {
        return EmptyEventStep::Instance();
    }
    virtual std::shared_ptr<IEventStep> ShowNote(const std::string& /*text*/) { return EmptyEventStep::Instance(); }
    virtual std::shared_ptr<IEventStep> HideNote() { return EmptyEventStep::Instance(); }
    // Reveals the text, holds it, then fades it out.
    virtual std::shared_ptr<IEventStep> ShowTimedText(const std::string& /*text*/, float /*holdSeconds*/,
                                                      float /*fadeSeconds*/) {
        return EmptyEventStep::Instance();
    }

    // ---- Sprites, pictures and objects ----
    virtual std::shared_ptr<IEventStep> ShowSprite(const engine::Ref<engine::Sprite>& /*sprite*/,
                                                   engine::Vector2 /*position*/, float /*seconds*/) {
        return EmptyEventStep::Instance();
    }
    virtual std::shared_ptr<IEventStep> HideSprite(const std::string& /*key*/, float /*seconds*/) {
        return EmptyEventStep::Instance();
    }
    // The full-size picture, faded in from transparent black.
    virtual std::shared_ptr<IEventStep> ShowImage(const engine::Ref<engine::Texture>& /*image*/,
                                                  engine::Vector2 /*size*/, float /*fadeSeconds*/,
                                                  bool /*flipVertical*/) {
        return EmptyEventStep::Instance();
    }
    virtual std::shared_ptr<IEventStep> HideImage(float /*fadeSeconds*/) { return EmptyEventStep::Instance(); }
    // Places the object at the window's anchor; the step runs until its animators have played out.
    virtual std::shared_ptr<IEventStep> ShowObject(const engine::Ref<engine::GameObject>& /*object*/) {
        return EmptyEventStep::Instance();
    }
    virtual void RemoveObject() {}
    // The picture-and-text sequence screen.
    virtual std::shared_ptr<IEventStep> PlaySequence(const std::vector<std::string>& /*entries*/,
                                                     const std::vector<std::string>& /*captions*/,
                                                     const std::vector<engine::Ref<engine::Texture>>& /*pictures*/,
                                                     float /*delaySeconds*/) {
        return EmptyEventStep::Instance();
    }
    virtual std::shared_ptr<IEventStep> CloseSequence() { return EmptyEventStep::Instance(); }
    virtual void CloseSequenceNow() {}

    // ---- Shop and tutorials ----
    // Opens the shop; the step runs until the shop has closed.
    virtual std::shared_ptr<IEventStep> OpenShop(std::int32_t /*kind*/, std::int32_t /*shopId*/,
                                                 const engine::Ref<CharacterBase>& /*character*/,
                                                 std::int64_t /*bodyId*/, bool /*closeAfterPurchase*/,
                                                 std::int32_t /*preselectedItemId*/) {
        return EmptyEventStep::Instance();
    }
    // Shows a tutorial not seen yet (or, forced, again); the step runs until its panel is closed.
    virtual std::shared_ptr<IEventStep> ShowTutorial(std::int32_t /*id*/, bool /*force*/) {
        return EmptyEventStep::Instance();
    }
};

}  // namespace orvane
