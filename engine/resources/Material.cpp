/*
 * Stores a material's properties in one map per kind of value and counts the writes. The setters
 * insert or overwrite an entry and raise the version; the getters leave the material unchanged and
 * give a fallback for a name that was not set. Texture, offset and scale of a property share one
 * slot, which the texture setters reach through Slot, so the version is raised there and not in
 * the setters themselves.
 */
#include "engine/resources/Material.h"

namespace engine {
namespace {
// Returns by value, so a fallback that is a temporary in the caller's expression is copied before
// it dies. The maps compare with std::less<>, which lets find take the string_view without
// building a std::string.
template <class Map, class T>
T Lookup(const Map& map, std::string_view key, const T& fallback) {
  auto it = map.find(key);
  return it == map.end() ? fallback : it->second;
}
}  // namespace

Material::Material(std::string shaderName) : shader(std::move(shaderName)) {}

void Material::SetShader(std::string shaderName) {
  shader = std::move(shaderName);
  ++version;
}

void Material::SetColor(std::string_view property, const Color& value) {
  colors.insert_or_assign(std::string(property), value);
  ++version;
}
Color Material::GetColor(std::string_view property, const Color& fallback) const {
  return Lookup(colors, property, fallback);
}
void Material::SetFloat(std::string_view property, float value) {
  floats.insert_or_assign(std::string(property), value);
  ++version;
}
float Material::GetFloat(std::string_view property, float fallback) const {
  return Lookup(floats, property, fallback);
}
void Material::SetInt(std::string_view property, int value) {
  ints.insert_or_assign(std::string(property), value);
  ++version;
}
int Material::GetInt(std::string_view property, int fallback) const {
  return Lookup(ints, property, fallback);
}
void Material::SetVector(std::string_view property, const Vector4& value) {
  vectors.insert_or_assign(std::string(property), value);
  ++version;
}
Vector4 Material::GetVector(std::string_view property, const Vector4& fallback) const {
  return Lookup(vectors, property, fallback);
}

// Finds or creates the slot and counts the write in advance, so it is meant for setters. Setting
// just the offset (0.5, 0) of a new property leaves a slot with no texture, that offset and scale
// (1, 1).
Material::TextureSlot& Material::Slot(std::string_view property) {
  auto it = textures.find(property);
  if (it == textures.end()) it = textures.emplace(std::string(property), TextureSlot{}).first;
  ++version;
  return it->second;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture2D> texture) {
  Slot(property).texture = std::move(texture);
}
std::shared_ptr<Texture2D> Material::GetTexture(std::string_view property) const {
  auto it = textures.find(property);
  return it == textures.end() ? nullptr : it->second.texture;
}
void Material::SetTextureOffset(std::string_view property, const Vector2& offset) {
  Slot(property).offset = offset;
}
Vector2 Material::GetTextureOffset(std::string_view property) const {
  auto it = textures.find(property);
  return it == textures.end() ? Vector2(0, 0) : it->second.offset;
}
void Material::SetTextureScale(std::string_view property, const Vector2& scale) {
  Slot(property).scale = scale;
}
Vector2 Material::GetTextureScale(std::string_view property) const {
  auto it = textures.find(property);
  return it == textures.end() ? Vector2(1, 1) : it->second.scale;
}

// A texture slot counts even while its texture is null, for example after a call that set only its
// scale.
bool Material::HasProperty(std::string_view property) const {
  return colors.contains(property) || floats.contains(property) || ints.contains(property) ||
         vectors.contains(property) || textures.contains(property);
}

std::shared_ptr<Material> Material::Clone() const {
  // The property maps are copied, but the textures in the slots stay shared with the source. The
  // version starts again at 1, so equal versions of two materials do not mean equal contents.
  auto copy = std::make_shared<Material>(*this);
  copy->version = 1;
  return copy;
}

}  // namespace engine
