#pragma once

#include "platform/math/shapes.h"
#include "platform/render/draw_list.h"
#include "platform/render/image.h"
#include "platform/scene/event.h"

namespace pipkin {

struct MaterialValues;

// The frame is an off-screen picture of the screen's size that holds display (sRGB) values.
namespace Rendering {

// After the late hooks: once a frame, and then for each camera before it culls. Handlers may create and
// destroy. A capture raises neither.
Event<>& FrameBegins();
Event<Camera&>& BeforeCamera();

// Seen by every shader, unless its material has a value of the same name.
// The vector "_Offset" bends the world as it is drawn: its x and y are how far things 100 m along +z from the
// camera move right and up, and nearer ones move by the square of their share of that distance.
MaterialValues& Globals();

// Drawn in this frame by the cameras that see `bounds` and `layer`. Its buffers are read only then, and it
// is dropped if anything it names is gone.
void DrawThisFrame(const MeshDraw& draw, const Bounds& bounds, int layer = 0);

// Switched off, nothing is drawn, while the events, culling and visibility hooks go on.
bool Drawing();
void SetDrawing(bool on);

// Makes the frame GL's target, with the whole viewport, for what is drawn over the cameras' picture.
void BindFrame();

// All that was last drawn, canvas included, and opaque. From a routine, wait for EndOfFrame first.
Image CaptureFrame();
// Copies the frame to the window's own target, which is then ready to be swapped.
void Present(Int2 window_pixels);

// In the last frame drawn, without shadows and indirect draws.
int TriangleCount();

}  // namespace Rendering
}  // namespace pipkin
