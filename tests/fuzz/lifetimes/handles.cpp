/*
 * Makes, marks and frees the handles that are not entities. AnyHeld picks one from the list of its
 * type, or makes one through the New overload for that type and holds it. User data tells textures
 * apart that end in different ways, and a separate list follows the actions that end by
 * themselves. At the end of an input, FreeAllHandles empties every list so that no handle reaches
 * the next one.
 */
#include "fuzz/lifetimes/handles.h"

#include "fuzz/lifetimes/assets.h"
#include "fuzz/lifetimes/command.h"
#include "opengl.h"

namespace lifetimes {
namespace {

char created_mark, material_mark;
// These are in the held list as well, so an ended action has to leave both.
std::vector<Action*> actions_with_goals;

// The pointer argument is always null and serves only to choose the overload by type.
Brush* New(Brush*) { return CreateBrush(1, 0.5f, 0.2f); }
Texture* New(Texture*) { return LoadTexture(AnyImage(), Below(256)); }
Shader* New(Shader*) { return NewShader(); }
Action* New(Action*) { return ActNewtonian(AnyEntity(), 0.9f); }
ShadowObject* New(ShadowObject*) { return CreateShadow(AnyMesh(), 0, nullptr); }
Stencil* New(Stencil*) { return CreateStencil(); }
PostFX* New(PostFX*) { return CreatePostFX(AnyCamera(), 2); }

Constraint* New(Constraint*) {
  // Each pick may read an input byte, and C++ leaves the order of function arguments open. Drawing
  // this one first gives the same bytes the same meaning with every compiler.
  Entity* entity = AnyEntity();
  return CreateConstraint(entity, AnyEntity(), 1);
}

RigidBody* New(RigidBody*) {
  // A braced list is evaluated from left to right, which fixes the order of the five picks.
  Entity* const parts[] = {AnyEntity(), AnyEntity(), AnyEntity(), AnyEntity(), AnyEntity()};
  return CreateRigidBody(parts[0], parts[1], parts[2], parts[3], parts[4]);
}

Texture* Marked(Texture* texture, char& mark) {
  if (texture) TextureSetUserdata(texture, &mark);
  return texture;
}

template <class Object>
void FreeAll(void (*free)(Object*)) {
  for (Object* handle : held<Object>) free(handle);
  held<Object>.clear();
}

void FreeAllActions() {
  // FreeAll clears the held list, so the check below needs this copy. It comes after an update of
  // the world, not straight after the frees.
  const std::vector<Action*> actions = held<Action>;
  FreeAll(FreeAction);
  actions_with_goals.clear();
  UpdateWorld(1);
  // The engine's lists would hide them from the leak check.
  if (!std::all_of(actions.begin(), actions.end(), IsFreed)) Fail("an action outlived FreeAction");
}

}  // namespace

template <class Object>
Object* AnyHeld() {
  const std::vector<Object*>& handles = held<Object>;
  return handles.empty() ? Hold(New(static_cast<Object*>(nullptr))) : handles[Below(handles.size())];
}

// The template's body is in this file, so a new type of handle needs both a New overload and a
// line here.
template Brush* AnyHeld();
template Texture* AnyHeld();
template Shader* AnyHeld();
template Action* AnyHeld();
template ShadowObject* AnyHeld();
template Stencil* AnyHeld();
template PostFX* AnyHeld();
template Constraint* AnyHeld();
template RigidBody* AnyHeld();

Texture* AsCreated(Texture* texture) { return Marked(texture, created_mark); }
Material* AsMaterial(Material* material) { return Marked(material, material_mark); }

Material* AnyMaterial() {
  Texture* texture = AnyHeld<Texture>();
  // Looks at one random texture only. If that is no material, a new one is loaded even when
  // another is already held.
  if (TextureGetUserdata(texture) == &material_mark) return texture;
  return Hold(AsMaterial(LoadMaterial(AnyImage(), Below(16), 2, 2, 0, 4)));
}

void ForgetLoadedTextures() {
  // Textures from CreateTexture and LoadMaterial carry a mark and stay; null user data means a
  // plainly loaded one.
  EraseIf(held<Texture>, [](Texture* texture) { return !TextureGetUserdata(texture); });
}

Action* WithGoal(Action* action) { return actions_with_goals.emplace_back(action); }

void ForgetEndedActions() {
  // The held list has to be cleaned first, while this list still knows which actions ended.
  for (Action* action : actions_with_goals) {
    if (IsFreed(action)) Forget(action);
  }
  EraseIf(actions_with_goals, IsFreed);
}

void FreeAllHandles() {
  FreeAllActions();
  FreeAll(FreeConstraint);
  FreeAll(FreeRigidBody);
  FreeAll(FreeShadow);
  FreeAll(FreeBrush);
  FreeAll(FreeTexture);
  ClearWorld(0, 1);

  // No command frees these. Each input has its own all the same, or it could not be played again alone; what
  // stays of them is small once GL has let go of the programs and an effect has seen its camera gone.
  FreeAll<Shader>([](Shader* shader) { glDeleteProgram(GetShaderProgram(shader)); });
  held<Stencil>.clear();
  held<PostFX>.clear();
  RenderWorld();
}

}  // namespace lifetimes
