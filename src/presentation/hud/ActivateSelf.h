#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"

namespace orvane {

// Shows its own game object when asked (the HUD uses it).
class ActivateSelf : public engine::MonoBehaviour {
public:
    void Show() { gameObject()->SetActive(true); }
};

}  // namespace orvane
