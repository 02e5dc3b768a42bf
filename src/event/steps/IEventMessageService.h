#pragma once

#include "event/EmptyEventStep.h"
#include "event/IEventStep.h"
#include "event/StepHandle.h"
#include "event/steps/ChoicePayload.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

struct BacklogRequest;

// The event scripts' service for message windows. An operation left out by an implementation
// does nothing.
class IEventMessageService {
public:
    // The flag names a tagged choice tests; a name or the whole list may be absent.
    using ChoiceFlagList = std::optional<std::vector<std::optional<std::string>>>;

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
};

}  // namespace orvane
