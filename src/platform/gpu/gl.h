#pragma once

// OpenGL ES 3.1. For source files of the engine layer only.
#include <epoxy/gl.h>
