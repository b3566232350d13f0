// vantu-skingen --out <content folder>: writes the skinable obstacles' 31 look templates, the
// meshes of their pieces, their materials and repeating textures. The game's own are in
// content/, made with this tool; its test checks that they still match it.
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/tools/skingen/SkinableArt.h"
#include "engine/base/Log.h"
#include "engine/render/PngImage.h"
#include "engine/storage/Files.h"

namespace {

constexpr const char* USAGE =
    "usage: vantu-skingen --out <content folder>\n"
    "Writes Prefabs/_Level/Skinable/ (31 templates, materials, textures) and Meshes/Skinable/\n"
    "into the folder, replacing what was there.\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
    std::printf("%s", USAGE);
    return 0;
  }
  if (argc != 3 || std::string(argv[1]) != "--out" || std::string(argv[2]).empty()) {
    std::fputs(USAGE, stderr);
    return 2;
  }
  const std::filesystem::path out = argv[2];
  const vantu::SkinableArt::Files files = vantu::SkinableArt::Generate();
  // Looks that were dropped must not linger.
  std::error_code error;
  std::filesystem::remove_all(out / "Prefabs/_Level/Skinable", error);
  std::filesystem::remove_all(out / "Meshes/Skinable", error);
  for (const auto& [path, text] : files.texts) {
    const std::filesystem::path file = out / path;
    if (!engine::Files::CreateFolder(file.parent_path()) ||
        !engine::Files::WriteAllText(file, text)) {
      engine::Log::Error("[skingen] could not write " + file.string());
      return 1;
    }
  }
  for (const auto& [path, picture] : files.pictures) {
    const std::filesystem::path file = out / path;
    if (!engine::Files::CreateFolder(file.parent_path()) ||
        !engine::PngImage::Write(*picture, file)) {
      engine::Log::Error("[skingen] could not write " + file.string());
      return 1;
    }
  }
  std::printf("%zu files\n", files.texts.size() + files.pictures.size());
  return 0;
}
