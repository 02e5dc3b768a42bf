#pragma once
// The handlers of the buff kinds (1 to 7; kind 5 is the item handler PercentRecoveryEffect). A timed
// buff is a single entry (key 1 = the id, -1 for buffs; key 2 = the kind) of the character's
// timed-effect registry for field 4 seconds: its start runs on the timer's first tick, its end when
// the time is up, and the end removes the entry. A kind that is still running is not added again.
// Timed buffs need a body status component with a timed-effect registry; other characters get none.

#include "gameplay/IBuffService.h"
#include "gameplay/ItemEffect.h"

#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>

namespace orvane {

class CharacterComponent;

class TimedBuffEffect : public ItemEffect, public std::enable_shared_from_this<TimedBuffEffect> {
public:
    void ApplyTo(int32_t id, const BuffSkillEffect& row, CharacterBase& character) override;

protected:
    // What the buff does to the character at its start and undoes at its end; amount is field 3.
    virtual void Start(CharacterBase& character, CharacterComponent& status, int32_t amount) const = 0;
    virtual void End(CharacterBase& character, CharacterComponent& status, int32_t amount) const = 0;
};

// Kind 1: the strength's percent bonus raised by field 3 while it runs.
class Value3BuffEffect final : public TimedBuffEffect {
protected:
    void Start(CharacterBase& character, CharacterComponent& status, int32_t amount) const override;
    void End(CharacterBase& character, CharacterComponent& status, int32_t amount) const override;
};

// Kind 2: the trunk's percent bonus raised by field 3 while it runs.
class Value4BuffEffect final : public TimedBuffEffect {
protected:
    void Start(CharacterBase& character, CharacterComponent& status, int32_t amount) const override;
    void End(CharacterBase& character, CharacterComponent& status, int32_t amount) const override;
};

// Kind 3: the eight weapon animator speeds at their base values x field 3 / 100 while it runs, then
// back to the base values; the character's status is refreshed after each.
class WeaponSpeedBuffEffect final : public TimedBuffEffect {
protected:
    void Start(CharacterBase& character, CharacterComponent& status, int32_t amount) const override;
    void End(CharacterBase& character, CharacterComponent& status, int32_t amount) const override;
};

// Kind 4: the character's passive flag B set while it runs.
class FlagBBuffEffect final : public TimedBuffEffect {
protected:
    void Start(CharacterBase& character, CharacterComponent& status, int32_t amount) const override;
    void End(CharacterBase& character, CharacterComponent& status, int32_t amount) const override;
};

// Kind 6: the buff service's shared cost reduction active while it runs; the reduction percentage
// becomes field 3 at every activation, also while the buff already runs.
class CostReductionBuffEffect final : public TimedBuffEffect {
public:
    explicit CostReductionBuffEffect(engine::Ref<IBuffService> service) : service_(std::move(service)) {}
    void ApplyTo(int32_t id, const BuffSkillEffect& row, CharacterBase& character) override;

protected:
    void Start(CharacterBase& character, CharacterComponent& status, int32_t amount) const override;
    void End(CharacterBase& character, CharacterComponent& status, int32_t amount) const override;

private:
    engine::Ref<IBuffService> service_;
};

// Kind 7: the character's buff flag A set while it runs.
class FlagABuffEffect final : public TimedBuffEffect {
protected:
    void Start(CharacterBase& character, CharacterComponent& status, int32_t amount) const override;
    void End(CharacterBase& character, CharacterComponent& status, int32_t amount) const override;
};

}  // namespace orvane
