#pragma once

#include "presentation/animation/AnimStateInfoExt.h"
#include "character/modules/AnimatorFloatModule.h"
#include "character/hits/AttackHitModule.h"
#include "character/animation/CharacterAnimation.h"
#include "character/modules/MoveInputModule.h"
#include "character/modules/StateModule984.h"
#include "character/modules/TagCostModule.h"
#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/stats/CharacterParams.h"
#include "gameplay/IBuffService.h"
#include "gameplay/KindACharacterLink.h"
#include "motor/RootMotionBridge.h"
#include "states/kinda/KindAStateOf.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orvane {

// The gauge field a skill action charges (TagCostModule), or none.
enum class SkillGauge : int32_t { None, CostA, CostB, CostC, Special };

// What sets one skill action of states 22 to 25 apart from another: its animation, its cost, the
// outline profile it shows while it runs, whether it starts the owner's buff skill on entry, and
// whether move input steers it (optionally with the animator float held at SteerFloat), and whether
// root motion is on while it runs.
struct SkillForm {
    int32_t Entry = 0;
    SkillGauge Gauge = SkillGauge::CostA;
    // 2, 3 or 5: the highlight profile set on entry (profile 1 comes back on exit); 0: none.
    int32_t EntryProfile = 0;
    bool BuffSkill = false;
    bool MoveInput = false;
    bool AnimatorFloat = false;
    bool RootMotion = true;
};

// The reads every skill action makes of its kind-A owner; a missing part is a null access.
struct KindASkillParts {
    static constexpr float SteerFloat = 2.0f;

    static CharacterParams& Params(const KindACharacter& owner) {
        return CharacterParams::FromComponentA(&owner.Link.Checked()).Checked();
    }
    static int32_t Cost(const KindACharacter& owner, SkillGauge gauge) {
        const CharacterParams& params = Params(owner);
        switch (gauge) {
            case SkillGauge::CostA: return params.GaugeCostA;
            case SkillGauge::CostB: return params.GaugeCostB;
            case SkillGauge::CostC: return params.GaugeCostC;
            case SkillGauge::Special: return params.SpecialGaugeCost;
            case SkillGauge::None: break;
        }
        return 0;
    }
    static float Level(const KindACharacter& owner) { return static_cast<float>(Params(owner).Level); }
    static engine::Ref<MoverCore> Mover(const KindACharacter& owner) {
        return engine::Ref<MoverCore>(&owner.Link.Checked().Mover());
    }
    static const engine::Ref<CharacterAnimation>& Animation(const KindACharacter& owner) {
        const engine::Ref<CharacterAnimation>& animation = owner.Parameters().Animation;
        if (!animation) throw engine::NullReferenceException("The character has no animation component.");
        return animation;
    }
    static void SetProfile(KindACharacter& owner, int32_t profile) {
        switch (profile) {
            case 1: owner.SetHighlightProfile1(); break;
            case 2: owner.SetHighlightProfile2(); break;
            case 3: owner.SetHighlightProfile3(); break;
            case 4: owner.SetHighlightProfile4(); break;
            case 5: owner.SetHighlightProfile5(); break;
            default: break;
        }
    }
    // Starts the owner's buff skill through the registered buff service.
    static void ActivateOwnerSkill(KindACharacter& owner) {
        const engine::Ref<IBuffService> buffs = GlobalGameState::Buffs();
        buffs.Checked().ActivateBuffSkill(owner.KindCode, owner);
    }
};

// The one body of the kind-A skill actions of states 22, 23, 24 and 25 (StateId Id): a cost for the
// player-tagged character, root motion and the hit windows of the animation Form.Entry while it
// plays, command 67 passed on as event 67, and event 0 once that animation has finished under its
// own name (offered again each frame while the machine refuses it). The modules are built once, when
// the machine initialises its states.
template <int32_t Id, SkillForm Form>
class KindASkillState : public KindAStateOf<Id> {
public:
    static constexpr SkillForm SkillDefinition = Form;
    using typename KindAStateOf<Id>::Modules;

protected:
    static const std::string& EntryName() { return CharacterAnimation::StateNames()[static_cast<size_t>(Form.Entry)]; }

    void CreateModules(Modules& modules) override {
        KindACharacter& owner = this->Owner();
        if constexpr (Form.Gauge != SkillGauge::None)
            modules.push_back(std::make_unique<TagCostModule>(owner.gameObject(), KindASkillParts::Cost(owner, Form.Gauge)));
        if constexpr (Form.RootMotion) modules.push_back(std::make_unique<StateModule984>(KindASkillParts::Mover(owner)));
        modules.push_back(std::make_unique<AttackHitModule>(engine::Ref<CharacterBase>(&owner),
                                                            KindASkillParts::Level(owner),
                                                            std::vector<std::string>{EntryName()}));
        if constexpr (Form.MoveInput) modules.push_back(std::make_unique<MoveInputModule>(KindASkillParts::Mover(owner)));
        if constexpr (Form.AnimatorFloat)
            modules.push_back(
                std::make_unique<AnimatorFloatModule>(KindASkillParts::Animation(owner), KindASkillParts::SteerFloat));
    }

    void OnEnter() override {
        KindACharacter& owner = this->Owner();
        if constexpr (Form.EntryProfile != 0) KindASkillParts::SetProfile(owner, Form.EntryProfile);
        if constexpr (Form.BuffSkill) KindASkillParts::ActivateOwnerSkill(owner);
        CrossFadeToEntry();
    }

    void OnExit() override {
        if constexpr (Form.EntryProfile != 0) this->Owner().SetHighlightProfile1();
    }

    // Event 0 once the entry's animation has finished; the name is tested only then.
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override { EndOnFinished(info); }

    void HandleCommand(int32_t command) override {
        if (command == 67) this->Machine().SendEvent(ToEvent(67));
    }

    void CrossFadeToEntry() {
        KindASkillParts::Animation(this->Owner())->CrossFade(Form.Entry, CharacterAnimation::DefaultTransitionRequest, 0.0f);
    }
    bool EndOnFinished(const engine::AnimatorStateInfo& info) {
        if (!AnimStateInfoExt::IsFinished(info) || !info.IsName(EntryName())) return false;
        return this->Machine().SendEvent(ToEvent(0));
    }
};

// The standard forms.
namespace skillform {
inline constexpr SkillForm Standard22{.Entry = 60, .Gauge = SkillGauge::CostA, .BuffSkill = true};
inline constexpr SkillForm Profile22{.Entry = 60, .Gauge = SkillGauge::CostA, .EntryProfile = 3};
inline constexpr SkillForm Steer22{.Entry = 60, .Gauge = SkillGauge::CostA, .MoveInput = true, .AnimatorFloat = true};
inline constexpr SkillForm Standard23{.Entry = 61, .Gauge = SkillGauge::CostB, .MoveInput = true};
inline constexpr SkillForm Float23{.Entry = 61, .Gauge = SkillGauge::CostB, .MoveInput = true, .AnimatorFloat = true};
inline constexpr SkillForm Standard25{.Entry = 63, .Gauge = SkillGauge::CostA, .BuffSkill = true};
inline constexpr SkillForm Steer25{.Entry = 63, .Gauge = SkillGauge::CostB, .MoveInput = true, .AnimatorFloat = true};
inline constexpr SkillForm Standard24{.Entry = 62, .Gauge = SkillGauge::CostC, .MoveInput = true};
inline constexpr SkillForm Float24{.Entry = 62, .Gauge = SkillGauge::CostC, .MoveInput = true, .AnimatorFloat = true};

// A form with another entry profile.
constexpr SkillForm WithProfile(SkillForm form, int32_t profile) {
    form.EntryProfile = profile;
    return form;
}
}  // namespace skillform

}  // namespace orvane
