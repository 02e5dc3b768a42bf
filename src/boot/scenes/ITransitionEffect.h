#pragma once

#include <string>

namespace orvane {

// A full-screen effect played around scene changes.
class ITransitionEffect {
public:
    virtual ~ITransitionEffect() = default;
    // The effect class's name key, the text callers put into a request's transition names.
    virtual const std::string& Name() const = 0;
    virtual bool IsPlaying() const = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
};

}  // namespace orvane
