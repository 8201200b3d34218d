#pragma once

#include "core/base/list.h"
#include "core/base/userdata.h"
#include "core/scene/entity.h"

namespace veltrim {

enum class Act {
  kFinished,
  kMoveBy,
  kTurnBy,
  kVector,
  kMoveTo,
  kTurnTo,
  kScaleTo,
  kFadeTo,
  kTintTo,
  kTrackByPoint,
  kTrackByDistance,
  kNewtonian
};

/// A scripted change that an entity makes one step of at each update. The library deletes an action in the
/// update after it has finished.
class Action : public HasUserdata<Action> {
 public:
  static inline StaticList<Action> action_list;

  /// `value` is the kind's amount, goal or remembered position; a kind with one number keeps it in x.
  static Action* AddAction(Entity* ent, Act act, Entity* target, const Vector& value, float rate);
  /// Holds `next` back until this action has finished. Does nothing when it is chained already, or would
  /// wait for itself.
  void AppendAction(Action* next);
  void FreeAction();

  static void Update();

 private:
  /// Endless actions whose entity is gone. They wait here because the host still holds their handles.
  static inline StaticList<Action> orphans_;

  void Retire();
  bool IsEndless() const;
  /// Returns false once less than a whole step is left (action_steps.cpp).
  bool Step(Entity& entity);

  Act act = Act::kFinished;
  WeakRef<Entity> ent, target;
  float a = 0, b = 0, c = 0;  // The `value` of AddAction, as far as it is left.
  float rate = 0;
  StaticList<Action> next_actions;
  Action* predecessor_ = nullptr;
  bool orphaned_ = false;
  ListLink<Action> link_;
};

}  // namespace veltrim
