#pragma once

// Core-profile entry points straight from libGL (GLVND): no loader needed with X or EGL contexts.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
