// The battle flow's calls on the HUD: the registered hooks act on the panel host and read the cut-in;
// without them, or without the object, nothing changes and a cut-in counts as finished.
#include "flow/battle/BattleHud.h"

#include "ui/hud/gauges/AutoHudPanel.h"
#include "ui/hud/windows/BattleCutInPanel.h"

#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

namespace battle_hud_test {

using namespace engine;
using namespace orvane;

// A panel host with its override part shown, and a cut-in that has not finished (on an inactive
// object, so it never wakes into a loader's slot).
struct HudObjects {
    Ref<AutoHudPanel> panel = GameObject::Create("Panel")->AddComponent<AutoHudPanel>();
    Ref<GameObject> overridePart = GameObject::Create("OverridePart");
    Ref<BattleCutInPanel> cutIn;

    HudObjects() {
        panel->panelInstanceB = overridePart;
        const Ref<GameObject> object = GameObject::Create("CutIn");
        object->SetActive(false);
        cutIn = object->AddComponent<BattleCutInPanel>();
    }
};

TEST(BattleHud, TheRegisteredHooksSetThePanelHostAndFollowTheCutIn) {
    HudObjects p;
    BattleHud::SetPanelHidden(p.panel, true);
    BattleHud::ShowOverridePart(p.panel, false);
    EXPECT_TRUE(p.panel->hidden);
    EXPECT_FALSE(p.overridePart->activeSelf());
    BattleHud::SetPanelHidden(p.panel, false);
    BattleHud::ShowOverridePart(p.panel, true);
    EXPECT_FALSE(p.panel->hidden);
    EXPECT_TRUE(p.overridePart->activeSelf());

    EXPECT_FALSE(BattleHud::CutInFinished(p.cutIn)) << "the flow waits while the cut-in plays";
    p.cutIn->isFinished = true;
    EXPECT_TRUE(BattleHud::CutInFinished(p.cutIn));

    p.panel->panelInstanceB = {};
    EXPECT_NO_THROW(BattleHud::ShowOverridePart(p.panel, false)) << "a host without its override part";
    EXPECT_TRUE(BattleHud::CutInFinished({})) << "no cut-in: nothing to wait for";
    EXPECT_NO_THROW(BattleHud::SetPanelHidden({}, true));
}

TEST(BattleHud, WithoutTheHooksNothingChangesAndACutInCountsAsFinished) {
    HudObjects p;
    struct Restore {
        BattleHud::Hooks registered = BattleHud::SetHooks({});
        ~Restore() { BattleHud::SetHooks(registered); }
    } restore;
    BattleHud::SetPanelHidden(p.panel, true);
    BattleHud::ShowOverridePart(p.panel, false);
    BattleHud::CloseCutIn(p.cutIn);
    EXPECT_FALSE(p.panel->hidden);
    EXPECT_TRUE(p.overridePart->activeSelf());
    EXPECT_TRUE(p.cutIn) << "not closed";
    EXPECT_TRUE(BattleHud::CutInFinished(p.cutIn));
}

}  // namespace battle_hud_test
