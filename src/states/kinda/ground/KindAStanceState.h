#pragma once

#include "states/kinda/KindAStateOf.h"

#include <cstdint>
#include <memory>

namespace orvane {

// Readying (Ready) or leaving the kind-A combat stance: root motion on, the motor stopped, the
// stance animation by facing played once, then event 0. The animation's signal A swaps the
// variant parts (weapon drawn or put away) and refreshes the outline.
template <int32_t Id, bool Ready>
class KindAStanceState : public KindAStateOf<Id> {
public:
    static constexpr int32_t NegativeXAnimation = Ready ? 26 : 28;
    static constexpr int32_t PositiveXAnimation = Ready ? 27 : 29;
    using typename KindAStateOf<Id>::Modules;

    int32_t RelayCount() const { return relayCount_; }

protected:
    void CreateModules(Modules& modules) override;
    void OnEnter() override;
    void OnExit() override;
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override;
    void OnRelayTick1() override;
    // Hits are not resolved while the stance changes.
    void OnHitReceived(const std::shared_ptr<AttackSpec>& /*attack*/) override {}

private:
    int32_t relayCount_ = 0;
};

extern template class KindAStanceState<10, true>;
extern template class KindAStanceState<11, false>;

}  // namespace orvane
