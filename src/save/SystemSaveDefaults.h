#pragma once

#include <functional>
#include <string>

namespace orvane {

// Where the first-start system save takes its outside values from. Without a handheld query set,
// the store client answers the handheld question (false while it has not started).
class SystemSaveDefaults {
public:
  static void SetHandheldQuery(std::function<bool()> query);
  static bool IsHandheld();

  // The selected locale's identifier code (default "en").
  static void SetLocaleQuery(std::function<std::string()> query);
  static std::string SelectedLocaleCode();

  // The screen brightness, 0 to 1 (default 1).
  static void SetBrightnessQuery(std::function<float()> query);
  static float ScreenBrightness();
};

}  // namespace orvane
