#pragma once
// A behaviour that records its lifecycle calls, for tests of the frame order.
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace testsupport {

inline std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}

class Recorder : public engine::MonoBehaviour {
 public:
  std::string id = "R";
  void Awake() override { Log("Awake"); }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override { Log("Start"); }
  void FixedUpdate() override { Log("FixedUpdate"); }
  void Update() override { Log("Update"); }
  void LateUpdate() override { Log("LateUpdate"); }
  void OnDisable() override { Log("OnDisable"); }
  void OnDestroy() override { Log("OnDestroy"); }
  void Log(const std::string& what) { Journal().push_back(id + "." + what); }
};

}  // namespace testsupport
