#pragma once

namespace orvane {

// The field trigger prompt that exit triggers show and hide and that the player's contact switch
// consults.
class ITriggerPrompt {
public:
    virtual ~ITriggerPrompt() = default;

    virtual void SetShown(bool shown) const = 0;
    virtual bool IsShown() const = 0;
};

// The current HUD's trigger prompt; the HUD sets the source at load. Without one there is none.
class TriggerPrompt {
public:
    using Source = const ITriggerPrompt*();

    static void SetSource(Source* source) { source_ = source; }
    static const ITriggerPrompt* Current() { return source_ ? source_() : nullptr; }

private:
    static inline constinit Source* source_ = nullptr;
};

}  // namespace orvane
