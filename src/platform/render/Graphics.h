#pragma once

#include "platform/render/PropertyId.h"
#include "platform/render/RenderTexture.h"

class Camera;
class Material;

/// Draws frames. Whatever draws here opens a context without a window first, unless there is a context already.
namespace Graphics {

constexpr int ALL_PASSES = -1;

/// The camera that is drawing, or none.
Handle<Camera> CurrentCamera();

/// Draws every camera and then the overlay.
void DrawFrame();
/// The same for a window that may not be of the screen's size, as where a test's screen shows in a window that the
/// desktop made smaller: off the window then, and into its middle, whole, scaled down to fit where it is bigger.
void DrawFrameToFit();
/// Compiles the material's shader ahead of its first use. Without a context it does nothing.
void WarmUp(const Material& material);
/// Waits until the device has drawn all that it was given.
void Finish();
/// The longest side of a texture that the device takes. Asking opens the context, as drawing does.
int LargestTextureSide();
/// The same without opening the context: none while nothing has opened it, as before the game's window opens or in a
/// test that draws nothing.
std::optional<int> KnownLargestTextureSide();
/// For tests: has the device take no texture with a side past `side` until the run ends, as a smaller device would.
void LimitTextureSide(int side);
/// Sends what the texture holds to the device now, rather than in the frame that first draws it: for a large texture
/// made between frames. Asking opens the context, as drawing does.
void Upload(const Texture& texture);
/// Draws the frame and returns the screen's picture, opaque: the whole screen at its size, drawn off the window,
/// whatever the size of a window that shows the game.
Ref<Texture> Screenshot();
/// What a render texture holds, as 8-bit colour.
Ref<Texture> ReadPixels(const Ref<RenderTexture>& texture);

/// Stretches `source` over `destination`. No destination stands for the viewport of the camera that is drawing.
void Blit(const Ref<Texture>& source, const Ref<RenderTexture>& destination);
/// The same through a pass of a material, with `source` as its "_MainTex".
void Blit(const Ref<Texture>& source, const Ref<RenderTexture>& destination, const Material& material,
          int pass = ALL_PASSES);
/// The same through the first pass, for a shader that takes its picture as `property`. The material does not keep
/// the picture, which would hold it out of the pool.
void BlitAs(PropertyId property, const Ref<Texture>& source, const Ref<RenderTexture>& destination, Material& material);
void Clear(const Ref<RenderTexture>& texture, const Color& color);

/// What the last frame cost.
struct Statistics {
    int drawCalls = 0;
    /// Of those, the ones at the start of a camera whose picture was copied from the frames before, where they drew
    /// the same.
    int keptDraws = 0;
    int blits = 0;
    int clears = 0;
    /// The pixels that its clears, copies and draws covered, each counted as often as it was drawn over: only while
    /// `CountFilledPixels` is on.
    double filledPixels = 0;
};
const Statistics& LastFrame();
/// Has the frames count the pixels that they fill (`Statistics::filledPixels`), which costs a walk of every mesh drawn.
void CountFilledPixels(bool on);
/// Whether the draws at the start of a camera that draw as they did in the frames before are copied from a picture
/// of what they left rather than drawn again; on at the start of each run. Off, every draw is drawn.
void KeepStillStarts(bool on);

} // namespace Graphics
