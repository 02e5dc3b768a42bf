#pragma once

#include "engine/core/MonoBehaviour.h"

namespace orvane {

// The close of the HUD's quest notice: hides the notice and ends an event's wait for it.
class QuestNoticeClose : public engine::MonoBehaviour {
public:
    // Deactivates the notice's object and clears the current quest's waiting flag.
    void Close();
};

}  // namespace orvane
