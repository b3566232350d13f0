#pragma once

namespace engine {
class Window;
}

namespace engine::testing {

// The hidden off-screen window (and GL 3.3 context) a test program draws into, opened on first
// use and sized as asked on every call. Null when no context can be had.
//
// It is never closed: the GL driver leaves allocations behind when its context is torn down, and
// the leak checker of sanitizer builds would report them.
Window* TestWindow(int width, int height);

}  // namespace engine::testing
