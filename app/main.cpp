/*
 * Parses the command line, then either answers on the console or hands the options to RunGame,
 * whose result becomes the exit code.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "engine/core/Application.h"
#include "src/foundation/StartTargets.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = vantu::AppOptions::Parse(args, error);
  if (!options) {
    std::fprintf(stderr, "vantu: %s\n%s", error.c_str(), vantu::AppOptions::Usage().c_str());
    return 2;
  }
  // RegisterGame runs before the start targets are listed. Help goes to stdout with code 0, a
  // parse error to stderr with code 2.
  if (options->showHelp) {
    vantu::RegisterGame();
    std::printf("%s\n%s", vantu::AppOptions::Usage().c_str(),
                game::StartTargets::KnownTargetsText().c_str());
    return 0;
  }
  if (options->showVersion) {
    std::printf("%s %s\n", engine::Application::PRODUCT_NAME,
                engine::Application::Version().c_str());
    return 0;
  }
  return vantu::RunGame(*options);
}
