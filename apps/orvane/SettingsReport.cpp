/*
 * Builds the settings part of the summary as finished text lines, read at the moment of the call.
 * The volumes, levels and switches come from the settings model and the key line from the input
 * actions. Either source may be absent, and then its lines are left out rather than printed empty.
 */
#include "SettingsReport.h"

#include "boot/settings/SystemSettingsModel.h"
#include "input/BindingQuery.h"
#include "input/GameInputActions.h"
#include "input/IGameInputActions.h"
#include "input/InputHub.h"
#include "inputsys/InputAction.h"

namespace runner {

namespace {

// A property that is not there reads the same as a switch turned off.
std::string OnOff(const orvane::SystemSettingsModel::BoolProperty& p) { return p && p->Value() ? "on" : "off"; }

// The dash keeps a missing property apart from a real value of 0.
std::string Number(const orvane::SystemSettingsModel::IntProperty& p) { return p ? std::to_string(p->Value()) : "-"; }

}  // namespace

std::vector<std::string> SettingsLines() {
  std::vector<std::string> lines;
  if (orvane::SystemSettingsModel::HasInstance()) {
    const auto model = orvane::SystemSettingsModel::Instance();
    lines.push_back("volumes: " + Number(model->Channel3Volume) + " " + Number(model->Channel2Volume) + " " +
                    Number(model->Channel6Volume) + " " + Number(model->Channel8Volume) + " " +
                    Number(model->Channel1Volume) + " " + Number(model->Channel9Volume));
    lines.push_back("extra level: " + Number(model->ExtraLevel));
    lines.push_back("message speed: " +
                    (model->MessageSpeed ? std::to_string(static_cast<int>(model->MessageSpeed->Value())) : "-"));
    lines.push_back("effects: " + OnOff(model->EffectsEnabled) + ", vibration: " + OnOff(model->RumbleEnabled));
  }
  if (orvane::IGameInputActions* actions = orvane::InputHub::Actions()) {
    const orvane::GameplayActions gameplay = actions->Gameplay();
    std::string keys;
    // The rebinding screen's rows, in its order.
    for (const inputsys::InputAction* action :
         {gameplay.Action10(), gameplay.Action08(), gameplay.Action06(), gameplay.Action07(), gameplay.Action03(),
          gameplay.Action04(), gameplay.Action02(), gameplay.Action09()}) {
      // Only the keyboard and mouse scheme is asked. An action without a binding there keeps its
      // place in the row as its name and "none", so the order of the eight entries holds.
      const auto binding =
          orvane::BindingQuery::GetBindingPaths(action, orvane::GameInputActions::KeyboardMouseSchemeName);
      keys += (keys.empty() ? "" : ", ") + action->name() + " " + (binding ? binding->effectivePath() : "none");
    }
    lines.push_back("key bindings: " + keys);
  }
  return lines;
}

}  // namespace runner
