#pragma once

#include "foundation/hits/AttackSpec.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvane {

// A short sphere cast in front of the object that finds the hit targets of the other side and either
// sends them a command or delivers Attack to them.
class SphereHitProbe : public engine::MonoBehaviour {
public:
    static constexpr float Radius = 0.5f;
    static constexpr float Distance = 0.01f;
    // What the characters found are sent when the probe sends a command.
    static constexpr int32_t ProbeCommand = 51;

    std::shared_ptr<AttackSpec> Attack;

    // Collects every object hit that has a hit target (on itself or an active child), is not the
    // probe's parent and does not carry the parent's tag, each once; then sends each one's character
    // ProbeCommand, or gives each one's hit target Attack with the attacker's object. A null access
    // without a parent, or (when delivering) without an attack or its attacker.
    void Probe(bool sendCommand);

    // The objects of the last probe, in the order hit.
    const std::vector<engine::Ref<engine::GameObject>>& Found() const { return found_; }

private:
    std::vector<engine::Ref<engine::GameObject>> found_;
};

}  // namespace orvane
