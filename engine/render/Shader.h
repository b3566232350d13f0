#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/MathTypes.h"
#include "engine/render/Gl.h"

namespace engine {

enum class BlendMode { Opaque, Alpha, Additive };
enum class StencilMode { None, Write, Read };

// Fixed-function state a shader draws with.
struct ShaderState {
  int queue = 2000;  // draw order; 2500 and above is the transparent pass, back to front
  BlendMode blend = BlendMode::Opaque;
  bool zWrite = true;
  bool zTest = true;
  bool cullBack = true;
  bool colorWrite = true;
  StencilMode stencil = StencilMode::None;
  bool castsShadow = true;

  bool IsTransparent() const { return queue >= 2500; }
};

// A linked GL program and what it reads. Material properties reach uniforms of the same name
// (textures also "<name>_ST" = scale xy, offset zw); a uniform the material lacks gets the
// value the program declared.
class Shader {
 public:
  // Units 0..5 take material textures.
  static constexpr int GRADING_UNIT = 6;
  static constexpr int SHADOW_UNIT = 7;

  // GL blending for the mode; alpha blending keeps the target's alpha as coverage.
  static void ApplyBlend(BlendMode mode);

  struct Uniform {
    GLint location = -1;
    GLenum type = 0;
    Vector4 defaultValue{0};  // floats, ints and vectors; samplers default to white
    int textureUnit = -1;
  };

  // Null with the compiler's message logged when the sources do not build.
  static std::unique_ptr<Shader> Build(std::string name, std::string_view vertexSource,
                                       std::string_view fragmentSource, const ShaderState& state);
  ~Shader();
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;

  const std::string& Name() const { return name; }
  const ShaderState& State() const { return state; }
  GLuint Program() const { return program; }
  // -1 when the program does not read it.
  GLint Location(std::string_view uniform) const;
  const std::map<std::string, Uniform, std::less<>>& MaterialUniforms() const {
    return materialUniforms;
  }

 private:
  Shader() = default;
  void ReadUniforms();

  std::string name;
  ShaderState state;
  GLuint program = 0;
  uint64_t contextGeneration = 0;
  std::map<std::string, GLint, std::less<>> locations;
  std::map<std::string, Uniform, std::less<>> materialUniforms;  // names starting with '_'
};

}  // namespace engine
