#pragma once
#include <vector>

#include "engine/animation/Axis.h"
#include "engine/animation/ConstraintSource.h"
#include "engine/core/Behaviour.h"

namespace engine {

// What the constraint components share: their sources, weight and active flag. Active, enabled
// constraints are evaluated every frame after the animator update (PreLateUpdate), in the order they
// were enabled.
class Constraint : public Behaviour {
 public:
  ~Constraint() override;

  bool constraintActive() const { return constraintActive_; }
  void set_constraintActive(bool v) { constraintActive_ = v; }
  float weight() const { return weight_; }
  void set_weight(float w) { weight_ = w; }
  bool locked() const { return locked_; }
  void set_locked(bool v) { locked_ = v; }

  int sourceCount() const { return static_cast<int>(sources_.size()); }
  int AddSource(const ConstraintSource& source);
  void RemoveSource(int index);
  ConstraintSource GetSource(int index) const;
  void SetSource(int index, const ConstraintSource& source);
  void GetSources(std::vector<ConstraintSource>& out) const { out = sources_; }
  void SetSources(const std::vector<ConstraintSource>& sources);

  static void DescribeFields(Fields<Constraint>& f) {
    f("constraintActive", &Constraint::constraintActive_)("weight", &Constraint::weight_)("locked", &Constraint::locked_)(
        "sources", &Constraint::sources_);
  }

  // Applies the constraint to the transform now.
  virtual void Evaluate() = 0;

 protected:
  void OnEngineEnable() override;
  void OnEngineDisable() override;
  virtual void SourcesResized() {}
  void CheckIndex(int index) const;
  std::vector<ConstraintSource> sources_;

 private:
  bool constraintActive_ = false;
  bool locked_ = false;
  bool registered_ = false;
  float weight_ = 1.0f;
};

}  // namespace engine
