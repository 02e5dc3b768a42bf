/*
 * Draws one chart unit and its lines, previews the locked stretches behind it, and manages its
 * picture and its explicit navigation. Setup stores the unit's row data, and the view then fills
 * in State; Refresh reads the node's own State and those of its link targets, so the states must
 * be in place before the first node is refreshed. HighlightLinkTo paints the route over what
 * Refresh drew and so comes after it. SetLinksRaised walks along the path points and passes the
 * visuals to RaiseVisuals, which registers them with the HUD's chart model so that they can be put
 * back.
 */
#include "ui/info/chart/ChartNode.h"

#include <exception>

#include "boot/AssetAddress.h"
#include "foundation/character/AddressableLoader.h"
#include "foundation/core/services/GlobalGameState.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/HudRoot.h"
#include "ui/hud/chart/HudChartHolder.h"
#include "ui/info/chart/ChartModel.h"

#include "addressables/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::ChartNode, ChartNode)

namespace orvane {

namespace {

// Parts of a node may be left unassigned: this and the helpers below skip an empty reference, so
// callers need not check.
void Enable(const engine::Ref<engine::Behaviour>& behaviour, bool enabled) {
    if (behaviour) behaviour->set_enabled(enabled);
}

void Enable(const engine::Ref<ui::Image>& image, bool enabled) {
    if (image) image->set_enabled(enabled);
}

void Paint(const engine::Ref<ui::Image>& image, engine::Color color) {
    if (image) image->set_color(color);
}

void ShowSprite(const engine::Ref<ui::Image>& icon, const engine::Ref<engine::Sprite>& sprite) {
    if (!icon) return;
    // The native size comes from the sprite, so the sprite is set first; the other order would
    // keep the previous sprite's size.
    icon->set_sprite(sprite);
    icon->SetNativeSize();
}

bool Glows(ChartUnitState state) {
    return state == ChartUnitState::GlowPrimary || state == ChartUnitState::GlowSecondary;
}

}  // namespace

void ChartLink::DescribeFields(engine::Fields<ChartLink>& f) {
    f("Target", &ChartLink::Target)("Line", &ChartLink::Line)("PrimaryGlow", &ChartLink::PrimaryGlow)(
        "SecondaryGlow", &ChartLink::SecondaryGlow);
}

void ChartNavigationTargets::DescribeFields(engine::Fields<ChartNavigationTargets>& f) {
    f("Up", &ChartNavigationTargets::Up)("Down", &ChartNavigationTargets::Down)("Left", &ChartNavigationTargets::Left)(
        "Right", &ChartNavigationTargets::Right);
}

void ChartNode::Setup(std::string captionKey, std::string nameKey, std::string pictureKey, std::int32_t row,
                      std::int32_t pointerKey, bool isLocation, engine::Ref<engine::Sprite> lockedSprite,
                      std::string primaryHintA, std::string primaryHintB, std::string secondaryHintA,
                      std::string secondaryHintB) {
    if (isLocation) {
        CaptionKey = std::move(captionKey);
        NameKey = std::move(nameKey);
        PictureKey = std::move(pictureKey);
        PrimaryHintA = std::move(primaryHintA);
        PrimaryHintB = std::move(primaryHintB);
        SecondaryHintA = std::move(secondaryHintA);
        SecondaryHintB = std::move(secondaryHintB);
        // The open sprite is whatever the icon shows at this moment, so Setup has to run before
        // Refresh or SetIconOpen puts LockedSprite on the icon; otherwise the locked sprite would
        // be stored as the open one.
        OpenSprite = Icon ? Icon->sprite() : engine::Ref<engine::Sprite>();
        LockedSprite = std::move(lockedSprite);
    }
    // Stored for path points too: the view reads the pointer key of the route's last node and the
    // row of a focused node, whatever their kind.
    Row = row;
    PointerKey = pointerKey;
    IsLocation = isLocation;
}

void ChartNode::Refresh() {
    // A node that is not open resets only its lines to locked targets; lines to targets in another
    // state keep what they show.
    if (State != ChartUnitState::Open || Links.empty()) {
        for (const ChartLink& link : Links) {
            if (!link.Target || link.Target->State != ChartUnitState::Locked) continue;
            // SetLinksRaised reads this flag only for links to locked targets, and both branches
            // clear it when they meet one. After a refresh it therefore holds for such a node only
            // once HighlightLinkTo has set it again.
            HasRouteLink = false;
            Enable(link.Line, false);
            Paint(link.Line, engine::Color::white());
            Enable(link.PrimaryGlow, false);
            Enable(link.SecondaryGlow, false);
        }
    } else {
        for (const ChartLink& link : Links) {
            if (!link.Target) continue;
            // For an open or glowing target, one of the three images is on: the plain line, the
            // primary glow or the secondary glow.
            switch (link.Target->State) {
            case ChartUnitState::Open:
                Enable(link.Line, true);
                Paint(link.Line, OpenLinkColor);
                Enable(link.PrimaryGlow, false);
                Enable(link.SecondaryGlow, false);
                break;
            case ChartUnitState::GlowPrimary:
                Enable(link.Line, false);
                Enable(link.PrimaryGlow, true);
                Enable(link.SecondaryGlow, false);
                break;
            case ChartUnitState::GlowSecondary:
                Enable(link.Line, false);
                Enable(link.PrimaryGlow, false);
                Enable(link.SecondaryGlow, true);
                break;
            case ChartUnitState::Locked:
                HasRouteLink = false;
                Paint(link.Line, engine::Color::white());
                Enable(link.PrimaryGlow, false);
                Enable(link.SecondaryGlow, false);
                break;
            }
        }
    }
    // A path point has only its lines drawn; the icon, frame and location object below belong to
    // locations.
    if (!IsLocation) return;
    switch (State) {
    case ChartUnitState::Open:
        Enable(IconFrame, true);
        Enable(Icon, true);
        ShowSprite(Icon, OpenSprite);
        if (LocationObject) LocationObject->SetActive(true);
        break;
    case ChartUnitState::GlowPrimary:
    case ChartUnitState::GlowSecondary:
        Enable(IconFrame, true);
        Enable(Icon, false);
        // No case here turns the mark off again. ChartView::ApplyUnitStates disables the view's
        // glow marks before new states are drawn.
        Enable(GlowMark, true);
        if (LocationObject) LocationObject->SetActive(true);
        break;
    case ChartUnitState::Locked:
        Enable(IconFrame, false);
        Enable(Icon, false);
        ShowSprite(Icon, LockedSprite);
        if (LocationObject) LocationObject->SetActive(false);
        break;
    }
}

void ChartNode::HighlightLinkTo(std::int32_t targetId) {
    for (const ChartLink& link : Links) {
        // Links are followed in one direction: a route step from 1 to 4 needs a link to 4 on node
        // 1. Without one, nothing changes.
        if (!link.Target || link.Target->UnitId != targetId) continue;
        if (link.Line) {
            link.Line->set_enabled(true);
            link.Line->set_color(RouteLinkColor);
            // The last sibling is drawn over the others, so lines that cross the route do not
            // cover it.
            link.Line->transformPtr()->SetAsLastSibling();
        }
        HasRouteLink = true;
        return;
    }
}

void ChartNode::SetLinksRaised(bool raised) {
    // A fresh set for each call, so one walk does not block the next.
    std::unordered_set<const ChartNode*> visited;
    SetLinksRaised(raised, visited);
}

void ChartNode::SetLinksRaised(bool raised, std::unordered_set<const ChartNode*>& visited) {
    visited.insert(this);
    for (const ChartLink& link : Links) {
        const engine::Ref<ChartNode>& target = link.Target;
        if (!target) continue;
        if (!target->IsLocation) {
            if (target->State == ChartUnitState::Locked || Glows(State)) {
                Enable(link.Line, raised);
                RaiseVisuals(link.Line, target->Icon, raised);
            }
            // Path points authored in a ring would walk for ever.
            if (visited.contains(target.get())) {
                engine::Debug::LogWarningFormat(PathCycleLog, UnitId, target->UnitId);
                continue;
            }
            // Locations end the walk: only path points are entered further. A node with a line on
            // the route previews no locked location directly.
            target->SetLinksRaised(raised, visited);
        } else if (target->State == ChartUnitState::Locked && target->PreviewWhenLocked && !HasRouteLink) {
            Enable(link.Line, raised);
            Enable(target->Icon, raised);
            // While raised, the icon shows the locked sprite; lowering puts the open sprite back
            // on an icon that has just been disabled.
            target->SetIconOpen(!raised);
            RaiseVisuals(link.Line, target->Icon, raised);
        }
    }
}

void ChartNode::SetIconOpen(bool open) { ShowSprite(Icon, open ? OpenSprite : LockedSprite); }

void ChartNode::RaiseVisuals(const engine::Ref<ui::Image>& line, const engine::Ref<ui::Image>& icon, bool raised) {
    if (raised) {
        if (const std::shared_ptr<ChartModel> model = HudChartHolder::HudModel()) {
            // The parent recorded is the node's own layer, not the visual's current parent, so a
            // visual already under FrontLayer still gets its layer as the place to return to.
            if (line) model->RegisterRaisedLine(line, LinkLayer);
            if (icon) model->RegisterRaisedIcon(icon, IconLayer);
        } else {
            // Nothing could put them back: leave them where they are.
            engine::Debug::LogWarningFormat(NoModelLog, UnitId);
            return;
        }
    }
    // Lowering gets here as well, without registering anything. The move back to LinkLayer and
    // IconLayer is left to ChartModel::RestoreRaisedVisuals.
    if (line) line->transformPtr()->SetParent(FrontLayer, true);
    if (icon) icon->transformPtr()->SetParent(FrontLayer, true);
}

void ChartNode::LoadPicture() {
    // A valid handle blocks another load even if it brought no picture, until ReleasePicture
    // resets it. Path points stop here as well, since Setup gives them no PictureKey.
    if (Picture || PictureHandle.IsValid() || PictureKey.empty()) return;
    const std::string address = AssetAddress::ChartImage(PictureKey);
    try {
        if (!AddressableLoader::HasLocation(address)) {
            engine::Debug::LogWarningFormat(PictureMissingLog, address);
            // No handle exists yet, so a later call looks the address up again.
            return;
        }
        PictureHandle = addressables::Addressables::LoadAssetAsync<engine::Sprite>(address);
        // Blocks the caller until the load ends, so Picture is either set or empty on return.
        PictureHandle.WaitForCompletion();
        if (PictureHandle.Status() == addressables::AsyncOperationStatus::Succeeded) Picture = PictureHandle.Result();
    } catch (const std::exception& e) {
        engine::Debug::LogException(e, this);
        Picture = {};
    }
}

void ChartNode::ReleasePicture() {
    // The handle keeps the loaded sprite alive, so Picture must not be used after this. Resetting
    // both members makes a second call harmless and lets LoadPicture start again.
    if (PictureHandle.IsValid()) addressables::Addressables::Release(PictureHandle);
    Picture = {};
    PictureHandle = {};
}

engine::Ref<ui::Selectable> ChartNode::FirstEnabled(const std::vector<engine::Ref<ui::Selectable>>& candidates) {
    for (const engine::Ref<ui::Selectable>& candidate : candidates)
        if (candidate && candidate->enabled()) return candidate;
    return {};
}

void ChartNode::ApplyNavigation() {
    if (!UseExplicitNavigation || !Selectable) return;
    ui::Navigation navigation;
    navigation.mode = ui::Navigation::Mode::Explicit;
    navigation.wrapAround = false;
    // Whether a candidate is enabled is read now, so this has to run again after candidates are
    // switched on or off. A direction without an enabled candidate gets an empty reference.
    navigation.selectOnUp = FirstEnabled(NavigationTargets.Up);
    navigation.selectOnDown = FirstEnabled(NavigationTargets.Down);
    navigation.selectOnLeft = FirstEnabled(NavigationTargets.Left);
    navigation.selectOnRight = FirstEnabled(NavigationTargets.Right);
    Selectable->set_navigation(navigation);
}

void ChartNode::DescribeFields(engine::Fields<ChartNode>& f) {
    // Row, State, the texts and the sprites are not listed: Setup and the view fill them at run
    // time.
    f("UseExplicitNavigation", &ChartNode::UseExplicitNavigation)("NavigationTargets", &ChartNode::NavigationTargets)(
        "GlowMark", &ChartNode::GlowMark)("Selectable", &ChartNode::Selectable)("UnitId", &ChartNode::UnitId)(
        "Links", &ChartNode::Links)("Icon", &ChartNode::Icon)("IconFrame", &ChartNode::IconFrame)(
        "LocationObject", &ChartNode::LocationObject)("PreviewWhenLocked", &ChartNode::PreviewWhenLocked)(
        "FrontLayer", &ChartNode::FrontLayer)("LinkLayer", &ChartNode::LinkLayer)("IconLayer", &ChartNode::IconLayer);
}

}  // namespace orvane
