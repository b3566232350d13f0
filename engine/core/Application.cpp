/*
 * Holds the program-wide switches as plain variables that outlive any single engine, and answers
 * questions about the running engine by asking Engine::Current at the call. A switch set before an
 * engine starts therefore keeps its value when that engine is replaced.
 */
#include "engine/core/Application.h"

#include "engine/base/Version.h"
#include "engine/core/Engine.h"
#include "engine/storage/DataFolder.h"

namespace engine {
namespace {
bool authoringMode = false;
bool editor = false;
bool headless = false;
#ifdef VANTU_DEVELOPMENT_BUILD
// The build macro only picks the starting value; SetDevelopmentBuild can change it later.
bool developmentBuild = true;
#else
bool developmentBuild = false;
#endif
int targetFrameRate = 60;
}  // namespace

std::string Application::Version() { return VERSION_TEXT; }

// False both when there is no engine and when the current one has already quit.
bool Application::IsPlaying() {
  Engine* engine = Engine::Current();
  return engine && !engine->HasQuit();
}

bool Application::IsEditor() { return editor; }
void Application::SetEditor(bool value) { editor = value; }
bool Application::IsAuthoringMode() { return authoringMode; }
void Application::SetAuthoringMode(bool value) { authoringMode = value; }
bool Application::IsDevelopmentBuild() { return developmentBuild; }
void Application::SetDevelopmentBuild(bool value) { developmentBuild = value; }
bool Application::IsHeadless() { return headless; }
void Application::SetHeadless(bool value) { headless = value; }
int Application::TargetFrameRate() { return targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }
std::filesystem::path Application::PersistentDataPath() { return DataFolder::Path(); }

void Application::Quit() {
  // Without a running engine the request is dropped, not kept for the next one.
  if (Engine* engine = Engine::Current()) engine->RequestQuit();
}

}  // namespace engine
