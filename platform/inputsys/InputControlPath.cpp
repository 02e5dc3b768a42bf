#include "inputsys/InputControlPath.h"

#include <cctype>

#include "inputsys/InputControl.h"
#include "inputsys/InputDevice.h"
#include "inputsys/InputSystem.h"

namespace inputsys {

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Glob with '*', ignoring case.
bool Glob(std::string_view pattern, std::string_view text) {
  const std::string p = Lower(pattern);
  const std::string t = Lower(text);
  size_t pi = 0, ti = 0, star = std::string::npos, mark = 0;
  while (ti < t.size()) {
    if (pi < p.size() && p[pi] == t[ti]) {
      ++pi;
      ++ti;
    } else if (pi < p.size() && p[pi] == '*') {
      star = pi++;
      mark = ti;
    } else if (star != std::string::npos) {
      pi = star + 1;
      ti = ++mark;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi] == '*') ++pi;
  return pi == p.size();
}

std::vector<const InputControl*> Chain(const InputControl* control) {
  std::vector<const InputControl*> chain;
  for (const InputControl* c = control; c; c = c->parent()) chain.insert(chain.begin(), c);
  return chain;
}

bool MatchChain(const std::vector<InputControlPath::ParsedPathComponent>& parts,
                const std::vector<const InputControl*>& chain, bool prefix) {
  if (parts.empty()) return false;
  if (prefix ? parts.size() > chain.size() : parts.size() != chain.size()) return false;
  for (size_t i = 0; i < parts.size(); ++i)
    if (!InputControlPath::ComponentMatches(parts[i], chain[i])) return false;
  return true;
}

}  // namespace

std::vector<InputControlPath::ParsedPathComponent> InputControlPath::Parse(std::string_view path) {
  std::vector<ParsedPathComponent> out;
  size_t i = 0;
  while (i < path.size()) {
    if (path[i] == '/') {
      ++i;
      continue;
    }
    ParsedPathComponent c;
    while (i < path.size() && path[i] != '/') {
      const char ch = path[i];
      auto until = [&](char close) {
        const size_t end = path.find(close, i + 1);
        const size_t stop = end == std::string_view::npos ? path.size() : end;
        std::string v(path.substr(i + 1, stop - i - 1));
        i = stop == path.size() ? stop : stop + 1;
        return v;
      };
      if (ch == '<') {
        c.layout = until('>');
      } else if (ch == '{') {
        c.usage = until('}');
      } else if (ch == '#' && i + 1 < path.size() && path[i + 1] == '(') {
        ++i;
        c.displayName = until(')');
      } else {
        c.name += ch;
        ++i;
      }
    }
    out.push_back(std::move(c));
  }
  return out;
}

bool InputControlPath::ControlIsOfLayout(const InputControl* control, std::string_view layout) {
  if (const auto* d = dynamic_cast<const InputDevice*>(control)) return d->IsOfLayout(layout);
  const std::string& l = control->layout();
  if (NamesEqual(l, layout)) return true;
  if (NamesEqual(layout, "Button")) return NamesEqual(l, "Key");
  if (NamesEqual(layout, "Axis")) return NamesEqual(l, "Key") || NamesEqual(l, "Button");
  if (NamesEqual(layout, "Vector2")) return NamesEqual(l, "Stick") || NamesEqual(l, "Dpad");
  return false;
}

bool InputControlPath::ComponentMatches(const ParsedPathComponent& c, const InputControl* control) {
  if (!c.layout.empty() && !ControlIsOfLayout(control, c.layout)) return false;
  if (!c.usage.empty()) return false;  // no control of the stand-in carries usages
  if (!c.name.empty() && c.name != "*" && !Glob(c.name, control->name())) return false;
  if (!c.displayName.empty() && !NamesEqual(c.displayName, control->displayName())) return false;
  return !(c.layout.empty() && c.name.empty() && c.displayName.empty());
}

bool InputControlPath::Matches(std::string_view path, const InputControl* control) {
  if (!control) return false;
  return MatchChain(Parse(path), Chain(control), false);
}

bool InputControlPath::MatchesPrefix(std::string_view path, const InputControl* control) {
  if (!control) return false;
  return MatchChain(Parse(path), Chain(control), true);
}

std::string InputControlPath::TryGetDeviceLayout(std::string_view path) {
  const auto parts = Parse(path);
  if (parts.empty()) return {};
  if (!parts[0].layout.empty()) return parts[0].layout;
  if (!parts[0].name.empty() && parts[0].name != "*")
    if (InputDevice* d = InputSystem::GetDevice(parts[0].name)) return d->layout();
  return {};
}

std::string InputControlPath::ToBindingPath(const InputControl* control) {
  if (!control || !control->device()) return {};
  std::string rest;
  for (const InputControl* c = control; c && c != control->device(); c = c->parent()) rest = "/" + c->name() + rest;
  return "<" + control->device()->layout() + ">" + rest;
}

std::string InputControlPath::ToHumanReadableString(std::string_view path, HumanReadableStringOptions options,
                                                    const InputControl* control) {
  if (path.empty()) return {};
  const auto parts = Parse(path);
  if (parts.empty()) return {};
  // A text that names no device (a composite's path) stays as it is.
  if (parts.size() == 1 && path.front() != '<' && path.front() != '/' && path.front() != '*') return std::string(path);

  const ParsedPathComponent& dev = parts[0];
  const InputControl* at = control ? control->device() : nullptr;
  if (!at && !dev.layout.empty()) at = InputSystem::LayoutPrototype(dev.layout);
  if (!at && !dev.name.empty() && dev.name != "*") at = InputSystem::GetDevice(dev.name);

  std::string controls;
  for (size_t i = 1; i < parts.size(); ++i) {
    const ParsedPathComponent& p = parts[i];
    std::string text;
    const InputControl* child = at && !p.name.empty() ? at->TryGetChildControl(p.name) : nullptr;
    if (child) text = child->displayName();
    else if (!p.displayName.empty()) text = p.displayName;
    else if (p.name == "*") text = "Any";
    else if (!p.name.empty()) text = DisplayNameOf(p.name);
    else if (!p.usage.empty()) text = p.usage;
    else text = p.layout;
    at = child;
    if (!controls.empty()) controls += "/";
    controls += text;
  }
  std::string device = !dev.layout.empty() ? dev.layout : dev.name == "*" ? "Any" : !dev.usage.empty() ? dev.usage : dev.name;
  const bool omit = (static_cast<int32_t>(options) & static_cast<int32_t>(HumanReadableStringOptions::OmitDevice)) != 0;
  if (controls.empty()) return device;
  if (omit || device.empty()) return controls;
  return controls + " [" + device + "]";
}

}  // namespace inputsys
