/*
 * Builds shaders from files or source text, attaches them to surfaces, meshes and entities, and
 * connects their uniforms and samplers. The four creation commands share BuildShader, which adds
 * the stages, links and hands the result to the caller. Uniforms come in two families: the Set
 * commands pass values, the Use commands pass pointers to host variables. Most calls that
 * configure a shader run under Guarded.
 */
#include "core/commands/command.h"
#include "mesh/model/mesh.h"
#include "mesh/surface/shader.h"

namespace {

/// `add` takes a stage as a file name or as source text, and leaves an empty one out.
Shader* BuildShader(GLuint (Shader::*add)(const std::string&, GLenum), const char* name, const char* vertex,
                    const char* geometry, const char* fragment) {
  // The member pointer `add` is the same for the three stages, so one shader cannot mix file names
  // with source text.
  return Guarded([&] {
    // The unique_ptr owns the shader while it is being built, so an exception from adding a stage
    // or linking destroys the unfinished object instead of leaking it.
    std::unique_ptr<Shader> shader(Shader::CreateShaderMaterial(name));
    (*shader.*add)(vertex, GL_VERTEX_SHADER);
    (*shader.*add)(geometry, GL_GEOMETRY_SHADER);
    (*shader.*add)(fragment, GL_FRAGMENT_SHADER);
    // Linking must follow the stages, since a GL program is linked from the shaders attached to it
    // at that moment.
    shader->Link();
    // release gives ownership up to the caller; returning get() instead would hand out a pointer
    // to a shader destroyed on leaving the lambda.
    return shader.release();
  });
}

}  // namespace

Shader* LoadShader(const char* name, const char* vertex_file, const char* fragment_file) {
  return BuildShader(&Shader::AddShader, name, vertex_file, "", fragment_file);
}

Shader* CreateShader(const char* name, const char* vertex_source, const char* fragment_source) {
  return BuildShader(&Shader::AddShaderFromString, name, vertex_source, "", fragment_source);
}

// The geometry stage sits between vertex and fragment in the argument list. Being plain strings,
// swapped stages would still compile.
Shader* LoadShaderVGF(const char* name, const char* vertex_file, const char* geometry_file,
                      const char* fragment_file) {
  return BuildShader(&Shader::AddShader, name, vertex_file, geometry_file, fragment_file);
}

Shader* CreateShaderVGF(const char* name, const char* vertex_source, const char* geometry_source,
                        const char* fragment_source) {
  return BuildShader(&Shader::AddShaderFromString, name, vertex_source, geometry_source, fragment_source);
}

// Sets the shader on this one surface by overwriting the pointer, so a null shader clears it.
void ShadeSurface(Surface* surf, Shader* shader) { surf->shader = shader; }

void ShadeMesh(Mesh* mesh, Shader* shader) { mesh->ShadeEntity(shader); }

// A null entity is ignored here, while ShadeMesh makes the same ShadeEntity call without that
// test.
void ShadeEntity(Entity* ent, Shader* shader) {
  if (ent) ent->ShadeEntity(shader);
}

// Static on Shader, so it applies to no particular mesh or surface.
void AmbientShader(Shader* shader) { Shader::AmbientShader(shader); }

// Follows two steps: the shader's program object, then the GL name inside it. Returns 0, which GL
// never uses for a real program, when there is no program object.
int GetShaderProgram(Shader* shader) { return shader->program ? shader->program->program : 0; }

void ShaderTexture(Shader* shader, Texture* tex, const char* name, int unit, int is_3d) {
  Guarded([&] { shader->AddSampler(name, unit, tex, is_3d); });
}

// Goes through the same AddSampler as ShaderTexture but fixes the last argument to true, where
// ShaderTexture lets the caller choose with is_3d.
void ShaderMaterial(Shader* shader, Material* material, const char* name, int unit) {
  Guarded([&] { shader->AddSampler(name, unit, material, true); });
}

// first_tile is accepted but unused; just the tile count is passed on.
Material* LoadMaterial(const char* file, int flags, int tile_width, int tile_height, int /*first_tile*/,
                       int tile_count) {
  return Guarded([&] { return Material::LoadMaterial(file, flags, tile_width, tile_height, tile_count); });
}

void SetFloat(Shader* shader, const char* name, float value) {
  Guarded([&] { shader->SetFloat(name, value); });
}

void SetFloat2(Shader* shader, const char* name, float value1, float value2) {
  Guarded([&] { shader->SetFloat2(name, value1, value2); });
}

void SetFloat3(Shader* shader, const char* name, float value1, float value2, float value3) {
  Guarded([&] { shader->SetFloat3(name, value1, value2, value3); });
}

void SetFloat4(Shader* shader, const char* name, float value1, float value2, float value3, float value4) {
  Guarded([&] { shader->SetFloat4(name, value1, value2, value3, value4); });
}

void SetInteger(Shader* shader, const char* name, int value) {
  Guarded([&] { shader->SetInteger(name, value); });
}

void SetInteger2(Shader* shader, const char* name, int value1, int value2) {
  Guarded([&] { shader->SetInteger2(name, value1, value2); });
}

void SetInteger3(Shader* shader, const char* name, int value1, int value2, int value3) {
  Guarded([&] { shader->SetInteger3(name, value1, value2, value3); });
}

void SetInteger4(Shader* shader, const char* name, int value1, int value2, int value3, int value4) {
  Guarded([&] { shader->SetInteger4(name, value1, value2, value3, value4); });
}

// The address goes to the shader, not the current value, so the variable must stay alive for as
// long as the shader may read through it.
void UseFloat(Shader* shader, const char* name, float* pointer) {
  Guarded([&] { shader->UseFloat(name, pointer); });
}

// The components have separate pointers, so they need not lie next to each other in memory.
void UseFloat2(Shader* shader, const char* name, float* pointer1, float* pointer2) {
  Guarded([&] { shader->UseFloat2(name, pointer1, pointer2); });
}

void UseFloat3(Shader* shader, const char* name, float* pointer1, float* pointer2, float* pointer3) {
  Guarded([&] { shader->UseFloat3(name, pointer1, pointer2, pointer3); });
}

void UseFloat4(Shader* shader, const char* name, float* pointer1, float* pointer2, float* pointer3,
               float* pointer4) {
  Guarded([&] { shader->UseFloat4(name, pointer1, pointer2, pointer3, pointer4); });
}

void UseInteger(Shader* shader, const char* name, int* pointer) {
  Guarded([&] { shader->UseInteger(name, pointer); });
}

void UseInteger2(Shader* shader, const char* name, int* pointer1, int* pointer2) {
  Guarded([&] { shader->UseInteger2(name, pointer1, pointer2); });
}

void UseInteger3(Shader* shader, const char* name, int* pointer1, int* pointer2, int* pointer3) {
  Guarded([&] { shader->UseInteger3(name, pointer1, pointer2, pointer3); });
}

void UseInteger4(Shader* shader, const char* name, int* pointer1, int* pointer2, int* pointer3,
                 int* pointer4) {
  Guarded([&] { shader->UseInteger4(name, pointer1, pointer2, pointer3, pointer4); });
}

void UseSurface(Shader* shader, const char* name, Surface* surf, int kind) {
  Guarded([&] { shader->UseSurface(name, surf, kind); });
}

void UseMatrix(Shader* shader, const char* name, int mode) {
  Guarded([&] { shader->UseMatrix(name, mode); });
}

void UseEntity(Shader* shader, const char* name, Entity* ent, int mode) {
  Guarded([&] { shader->UseEntity(name, ent, mode); });
}

// The two functions are registered as a pair, so state that turn_on changes can be put back in
// turn_off.
void ShaderFunction(Shader* shader, void (*turn_on)(void), void (*turn_off)(void)) {
  Guarded([&] { shader->UseFunction(turn_on, turn_off); });
}

VELTRIM_USERDATA_COMMANDS(Shader, Shader)
