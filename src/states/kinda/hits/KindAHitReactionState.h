#pragma once

#include "states/kinda/KindAHitParts.h"

#include <array>
#include <vector>

namespace orvane {

// The kind-A hit reactions (front 42, back 43): pushed away from the attacker by the module, stopped,
// turned to face it (not the player side), one of three animations never twice running (the table by
// the hit type). Commands before the cancel window (signal A) are held, the last one replayed at the
// end in stance mode; later ones pass at once; a held guard gives 64 once the window is open.
template <int32_t Id>
class KindAHitReactionStateOf : public KindAHitStateOf<Id> {
public:
    using Table = std::array<int32_t, 3>;

    int32_t LastIndex() const { return lastIndex_; }
    int32_t BufferedCommand() const { return buffered_; }
    bool WindowOpen() const { return windowOpen_; }

protected:
    using Parts = KindAHitParts;
    using typename KindAHitStateOf<Id>::Modules;

    KindAHitReactionStateOf(Table first, Table second, float pushFactorOrNegative, bool voice)
        : first_(first), second_(second), pushFactor_(pushFactorOrNegative), voice_(voice) {}

    void CreateModules(Modules& modules) override;
    void OnEnter() override;
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override;
    void HandleCommand(int32_t command) override;
    void OnRelayTick1() override { windowOpen_ = true; }
    // The back reaction sends 51 and buffers it as any command; the front one sends it and stops.
    virtual bool Command51Stops() const = 0;

private:
    // Picks an index that differs from the previous pick.
    int32_t PickIndex();
    bool IsOwn(const engine::AnimatorStateInfo& info) const;

    Table first_;
    Table second_;
    float pushFactor_;  // below 0: the guard push-back of the parameters
    bool voice_;
    std::vector<int32_t> pool_{0, 1, 2};
    int32_t lastIndex_ = -1;
    int32_t buffered_ = -1;
    bool windowOpen_ = false;
    bool continuing_ = false;
};

extern template class KindAHitReactionStateOf<42>;
extern template class KindAHitReactionStateOf<43>;

}  // namespace orvane
