#pragma once
// The runner's field-parts timeline: a line whenever what one of the scene's small field parts did
// changes from one frame to the next ("field part: frame 900 platform ConsoleSign hidden"), one watch
// per kind of part. A scene without anything of a kind prints nothing for it.
#include <functional>
#include <string>
#include <vector>

#include "ReportText.h"

namespace runner {

class FieldPartsReport {
 public:
  FieldPartsReport();
  // Looks at the frame just played; prints a line for each watch whose text changed.
  void AfterFrame();

 private:
  WatchedTexts watches_{"field part"};
};

}  // namespace runner
