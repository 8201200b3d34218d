/*
 * Actions run from action_list, where Update steps each one, marks it finished when it can go no
 * further, and deletes it an update later. Chained actions wait in their predecessor's list until
 * Retire moves them to the running list.
 */
#include "core/scene/action.h"

namespace veltrim {

Action* Action::AddAction(Entity* ent, Act act, Entity* target, const Vector& value, float rate) {
  auto* action = new Action;
  action->ent = ent;
  action->act = act;
  action->target = target;
  value.Store(action->a, action->b, action->c);
  action->rate = rate;
  action_list.PushBack(action, action->link_);
  return action;
}

void Action::AppendAction(Action* next) {
  if (next->predecessor_) return;
  // Refuses a cycle: with A before B before C, appending A to C finds A among C's predecessors.
  for (const Action* earlier = this; earlier; earlier = earlier->predecessor_) {
    if (earlier == next) return;
  }
  next->predecessor_ = this;
  next->orphaned_ = false;
  next_actions.PushBack(next, next->link_);
}

// Only marks the action; Update deletes it. An orphan must return to action_list first, since
// Update does not visit orphans_.
void Action::FreeAction() {
  act = Act::kFinished;
  if (orphaned_) action_list.PushBack(this, link_);
  orphaned_ = false;
}

bool Action::IsEndless() const {
  return act == Act::kVector || act == Act::kTrackByPoint || act == Act::kTrackByDistance ||
         act == Act::kNewtonian;
}

void Action::Retire() {
  while (Action* next = next_actions.front()) {
    next->predecessor_ = nullptr;
    action_list.PushBack(next, next->link_);
  }
  delete this;
}

void Action::Update() {
  for (Action* action : action_list) {
    const bool has_entities = action->ent && !action->target.Expired();
    if (action->act == Act::kFinished) {
      action->Retire();
    } else if (!has_entities && action->IsEndless()) {
      action->orphaned_ = true;
      orphans_.PushBack(action, action->link_);
    } else if (!has_entities || !action->Step(*action->ent)) {
      action->act = Act::kFinished;
    }
  }
}

}  // namespace veltrim
