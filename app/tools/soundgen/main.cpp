// vantu-soundgen --out <folder>: renders every clip the game plays from its recipe and writes it
// as a 16-bit mono WAV file at 22,050 Hz under the folder: Interface/ (the interface and gameplay
// cues, the menu and map loops), Music/ (the level music), Ball/ (rolling and impacts) and
// Emitters/ (the level parts) and Gates/ (the finish gate's barrier). The game's content/Sounds is
// this tool's output; the same build writes the same bytes every time.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/tools/ToolArgs.h"
#include "app/tools/soundgen/Recipes.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"

namespace {

constexpr const char* USAGE =
    "usage: vantu-soundgen --out <folder>\n"
    "Writes every clip of the game (Interface/, Music/, Ball/, Emitters/, Gates/) as WAV files.\n";

bool Write(const std::filesystem::path& folder, const soundgen::Recipe& recipe) {
  const std::filesystem::path file = folder / (recipe.path + ".wav");
  const engine::AudioClip clip(file.stem().string(), 1, soundgen::RATE, recipe.make());
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (!engine::Files::WriteAllBytes(file, clip.ToWav())) {
    engine::Log::Error("[soundgen] could not write " + file.string());
    return false;
  }
  engine::Log::Info("[soundgen] wrote " + file.string());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<std::filesystem::path> out = vantu::OutArgument(argc, argv, USAGE);
  if (!out) return 2;
  std::vector<soundgen::Recipe> recipes;
  for (auto list : {soundgen::InterfaceRecipes, soundgen::MusicRecipes, soundgen::BallRecipes,
                    soundgen::EmitterRecipes, soundgen::GateRecipes}) {
    for (soundgen::Recipe& recipe : list()) recipes.push_back(std::move(recipe));
  }
  for (const soundgen::Recipe& recipe : recipes) {
    if (!Write(*out, recipe)) return 1;
  }
  return 0;
}
