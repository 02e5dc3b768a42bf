#pragma once

#include "engine/core/MonoBehaviour.h"

#include <algorithm>
#include <vector>

namespace orvane {

// Told when the attack it waits for has run.
class IAttackWindowListener {
public:
    virtual ~IAttackWindowListener() = default;
    virtual void OnAttackWindowFinished() = 0;
};

// On a character's animator object: the tasks waiting for the character's attack register here, and
// the end of the attack window tells each of them once.
class AttackWindow : public engine::MonoBehaviour {
public:
    void Register(IAttackWindowListener& listener) {
        if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end()) listeners_.push_back(&listener);
    }
    void Unregister(IAttackWindowListener& listener) { std::erase(listeners_, &listener); }
    // The attack has run: every waiting listener is told (a listener may unregister meanwhile).
    void Finish() {
        const std::vector<IAttackWindowListener*> waiting = listeners_;
        for (IAttackWindowListener* listener : waiting)
            if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end()) listener->OnAttackWindowFinished();
    }
    size_t ListenerCount() const { return listeners_.size(); }

private:
    std::vector<IAttackWindowListener*> listeners_;
};

}  // namespace orvane
