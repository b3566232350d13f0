/*
 * Compiles and links GL programs, then asks the linked program what it reads. Build hands out a
 * shader only when both stages compile and link, and fills two tables: the location of each active
 * uniform, and the type, default and texture unit of those a material may set. Texture units are
 * written into the program once, so drawing only has to bind textures to them.
 */
#include "engine/render/Shader.h"

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/GraphicsContext.h"

namespace engine {
namespace {

// The explicit length lets the source be a view without a terminating zero. Returns 0 on failure,
// after logging and deleting the shader.
GLuint Compile(GLenum kind, std::string_view source, const std::string& name) {
  GLuint shader = glCreateShader(kind);
  const char* text = source.data();
  GLint length = static_cast<GLint>(source.size());
  glShaderSource(shader, 1, &text, &length);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
    Log::Error("Shader '" + name + "' " + (kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
               " stage does not compile: " + log);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

std::unique_ptr<Shader> Shader::Build(std::string name, std::string_view vertexSource,
                                      std::string_view fragmentSource, const ShaderState& state) {
  GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, name);
  GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, name);
  // Both stages are compiled before this check, so one attempt logs the errors of both. Deleting
  // shader 0 is ignored by GL.
  if (!vertex || !fragment) {
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    return nullptr;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  // GL keeps attached shaders until the program is deleted, so these calls only give up our names
  // for them.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(program, sizeof(log), nullptr, log);
    Log::Error("Shader '" + name + "' does not link: " + log);
    glDeleteProgram(program);
    return nullptr;
  }
  std::unique_ptr<Shader> shader(new Shader());
  shader->name = std::move(name);
  shader->state = state;
  shader->program = program;
  shader->contextGeneration = GraphicsContext::Generation();
  shader->ReadUniforms();
  return shader;
}

Shader::~Shader() {
  // In a newer context the same number could name another program, so only the context that made
  // it may delete it.
  if (program && GraphicsContext::Owns(contextGeneration)) glDeleteProgram(program);
}

GLint Shader::Location(std::string_view uniform) const {
  auto it = locations.find(uniform);
  return it == locations.end() ? -1 : it->second;
}

void Shader::ReadUniforms() {
  GLint count = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
  glUseProgram(program);
  int nextUnit = 0;
  for (GLint i = 0; i < count; ++i) {
    char buffer[256];
    GLsizei length = 0;
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program, static_cast<GLuint>(i), sizeof(buffer), &length, &size, &type,
                       buffer);
    std::string uniformName(buffer, static_cast<size_t>(length));
    GLint location = glGetUniformLocation(program, uniformName.c_str());
    locations[uniformName] = location;
    // The location is already stored, so Location finds engine uniforms such as u_Model too; only
    // the leading underscore makes one a material property.
    if (uniformName.empty() || uniformName[0] != '_') continue;
    Uniform uniform;
    uniform.location = location;
    uniform.type = type;
    switch (type) {
      case GL_FLOAT:
      case GL_FLOAT_VEC2:
      case GL_FLOAT_VEC3:
      case GL_FLOAT_VEC4: {
        float values[4] = {0, 0, 0, 0};
        // Straight after linking, a uniform still holds its declared value: "_Color = vec4(1.0)"
        // reads as (1, 1, 1, 1), and "_Saturation = 1.0" as (1, 0, 0, 0).
        glGetUniformfv(program, location, values);
        uniform.defaultValue = Vector4(values[0], values[1], values[2], values[3]);
        break;
      }
      case GL_INT: {
        GLint value = 0;
        glGetUniformiv(program, location, &value);
        uniform.defaultValue = Vector4(static_cast<float>(value), 0, 0, 0);
        break;
      }
      case GL_SAMPLER_2D:
        // Units 0 to 5 fit six samplers, just what the six-sided sky uses. A further one is logged
        // and left out of the material table.
        if (nextUnit >= GRADING_UNIT) {
          Log::Error("Shader '" + name + "' reads more textures than there are units for");
          continue;
        }
        uniform.textureUnit = nextUnit++;
        glUniform1i(location, uniform.textureUnit);
        break;
      default:
        break;
    }
    materialUniforms[uniformName] = uniform;
  }
  // Samplers of different types may not share a unit, even unused ones.
  if (GLint shadowMap = Location("u_ShadowMap"); shadowMap >= 0)
    glUniform1i(shadowMap, SHADOW_UNIT);
  if (GLint lut = Location("u_Lut"); lut >= 0) glUniform1i(lut, GRADING_UNIT);
  // glUniform1i writes to the program in use, so it stays bound until the fixed units are set too.
  glUseProgram(0);
}

void Shader::ApplyBlend(BlendMode mode) {
  switch (mode) {
    case BlendMode::Opaque:
      glDisable(GL_BLEND);
      break;
    case BlendMode::Alpha:
      glEnable(GL_BLEND);
      // With separate factors, alpha 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75; using the colour
      // factors for alpha would give 0.5.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendMode::Additive:
      glEnable(GL_BLEND);
      // Nothing behind is dimmed: the source, scaled by its alpha, is added, so black adds no
      // colour.
      glBlendFunc(GL_SRC_ALPHA, GL_ONE);
      break;
  }
}

}  // namespace engine
