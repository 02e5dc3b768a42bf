#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace inputsys {

class InputControl;

// Control paths: "<Keyboard>/space", "<Gamepad>/leftStick/up", "/Mouse/leftButton", "*/trigger".
// A component is a layout in angle brackets, a usage in braces, a name, or '*' (names may hold '*').
class InputControlPath {
 public:
  enum class HumanReadableStringOptions : int32_t { None = 0, OmitDevice = 2, UseShortNames = 4 };

  struct ParsedPathComponent {
    std::string layout;
    std::string usage;
    std::string name;
    std::string displayName;
    bool isWildcard() const { return name == "*" && layout.empty() && usage.empty(); }
  };

  static constexpr char Separator = '/';
  static constexpr const char* Wildcard = "*";

  static std::vector<ParsedPathComponent> Parse(std::string_view path);
  // True when the path names exactly this control.
  static bool Matches(std::string_view path, const InputControl* control);
  // True when the path names this control or one of its parents.
  static bool MatchesPrefix(std::string_view path, const InputControl* control);
  // "<Gamepad>/leftStick/up" -> "Left Stick/Up [Gamepad]"; "Left Stick/Up" with OmitDevice.
  static std::string ToHumanReadableString(std::string_view path,
                                           HumanReadableStringOptions options = HumanReadableStringOptions::None,
                                           const InputControl* control = nullptr);
  // The device layout of the path ("Gamepad" for "<Gamepad>/buttonSouth"); empty when it names none.
  static std::string TryGetDeviceLayout(std::string_view path);
  // The control's path in binding form: "<Keyboard>/space".
  static std::string ToBindingPath(const InputControl* control);

  // True when the control's layout is this one or is based on it ("Key" is a "Button").
  static bool ControlIsOfLayout(const InputControl* control, std::string_view layout);
  static bool ComponentMatches(const ParsedPathComponent& component, const InputControl* control);
};

inline InputControlPath::HumanReadableStringOptions operator|(InputControlPath::HumanReadableStringOptions a,
                                                              InputControlPath::HumanReadableStringOptions b) {
  return static_cast<InputControlPath::HumanReadableStringOptions>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

}  // namespace inputsys
