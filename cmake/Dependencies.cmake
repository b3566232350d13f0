# Every third-party library comes from a Debian package; scripts/setup.sh installs them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED CONFIG)
find_package(nlohmann_json 3.11 REQUIRED CONFIG)
find_package(SQLite3 REQUIRED)
find_package(OpenSSL REQUIRED)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
# Bullet's own CMake config on Debian names a library it does not ship; pkg-config is reliable.
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
find_package(SDL2 2.26 REQUIRED CONFIG)
set(OpenGL_GL_PREFERENCE GLVND)
find_package(OpenGL REQUIRED COMPONENTS OpenGL EGL)
find_package(CURL REQUIRED)
find_package(Freetype REQUIRED)
# Debian's libimgui.a carries the SDL and OpenGL 3 backends; a real imported static library keeps
# SDL2 on the link line under --as-needed.
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
find_library(IMGUI_STATIC_LIB NAMES libimgui.a REQUIRED)
add_library(imgui_static STATIC IMPORTED)
set_target_properties(imgui_static PROPERTIES IMPORTED_LOCATION "${IMGUI_STATIC_LIB}"
  INTERFACE_INCLUDE_DIRECTORIES "${IMGUI_INCLUDE_DIRS}"
  INTERFACE_LINK_LIBRARIES "PkgConfig::STB;SDL2::SDL2;${CMAKE_DL_LIBS}")

if(VANTU_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(VANTU_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
