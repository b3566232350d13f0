/*
 * Declares a material as a shader name plus separate property maps for colours, floats, ints,
 * vectors and textures. Code writes through the setters, which raise a version number; a renderer
 * compares that number with the one it last saw to learn that something changed. The map accessors
 * give read-only views for code that walks all properties of a kind.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/resources/Texture2D.h"

namespace engine {

// A shader by name and its named properties. Renderers share a material until code writes to it
// through one renderer, which then takes its own copy (Clone).
class Material {
 public:
  explicit Material(std::string shaderName = "Standard");

  // A plain label: changing it does not raise Version().
  std::string name;

  const std::string& ShaderName() const { return shader; }
  void SetShader(std::string shaderName);

  void SetColor(std::string_view property, const Color& value);
  // The kinds do not see each other's values: a name set with SetFloat still gives the fallback
  // here. The default is opaque white.
  Color GetColor(std::string_view property, const Color& fallback = Color(1, 1, 1, 1)) const;
  void SetFloat(std::string_view property, float value);
  float GetFloat(std::string_view property, float fallback = 0) const;
  void SetInt(std::string_view property, int value);
  int GetInt(std::string_view property, int fallback = 0) const;
  void SetVector(std::string_view property, const Vector4& value);
  Vector4 GetVector(std::string_view property, const Vector4& fallback = Vector4(0)) const;
  void SetTexture(std::string_view property, std::shared_ptr<Texture2D> texture);
  std::shared_ptr<Texture2D> GetTexture(std::string_view property) const;
  void SetTextureOffset(std::string_view property, const Vector2& offset);
  Vector2 GetTextureOffset(std::string_view property) const;
  void SetTextureScale(std::string_view property, const Vector2& scale);
  Vector2 GetTextureScale(std::string_view property) const;
  bool HasProperty(std::string_view property) const;

  std::shared_ptr<Material> Clone() const;
  // Bumped by every write, so renderers know to refresh what they uploaded.
  uint64_t Version() const { return version; }

  // Offset and scale default to (0, 0) and (1, 1), the same values the getters return when the
  // property has no slot.
  struct TextureSlot {
    std::shared_ptr<Texture2D> texture;
    Vector2 offset{0, 0};
    Vector2 scale{1, 1};
  };
  // A live reference, not a snapshot: later writes show through it, and it must not outlive the
  // material. Entries come in order of name.
  const std::map<std::string, Color, std::less<>>& Colors() const { return colors; }
  const std::map<std::string, float, std::less<>>& Floats() const { return floats; }
  const std::map<std::string, int, std::less<>>& Ints() const { return ints; }
  const std::map<std::string, Vector4, std::less<>>& Vectors() const { return vectors; }
  const std::map<std::string, TextureSlot, std::less<>>& Textures() const { return textures; }

 private:
  TextureSlot& Slot(std::string_view property);

  std::string shader;
  std::map<std::string, Color, std::less<>> colors;
  std::map<std::string, float, std::less<>> floats;
  std::map<std::string, int, std::less<>> ints;
  std::map<std::string, Vector4, std::less<>> vectors;
  std::map<std::string, TextureSlot, std::less<>> textures;
  // Starts at 1, so a holder can keep 0 for "nothing seen yet".
  uint64_t version = 1;
};

}  // namespace engine
