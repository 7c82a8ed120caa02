#pragma once

// Whether this display can draw with a graphics processor. Without one, OpenGL falls
// back to Mesa's software rasteriser, which draws Qt Quick's scene far slower and with
// far more memory than Qt Quick's own software renderer does.
namespace GraphicsAcceleration {

// On X11: the server offers direct rendering (DRI3 or DRI2, or NVIDIA's GLX); Xvfb, remote
// displays and servers without a GPU driver do not. Elsewhere: the machine has a DRM
// render node.
bool available();

} // namespace GraphicsAcceleration
