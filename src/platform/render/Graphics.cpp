#include "platform/render/Graphics.h"

#include <GLES3/gl3.h>

#include <deque>

#include "platform/device/Window.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageFilter.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/gl/GlName.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlTarget.h"
#include "platform/render/gl/GlTexture.h"
#include "platform/scene/Screen.h"
#include "platform/scene/World.h"

namespace {

Graphics::Statistics s_Statistics;
Handle<Camera> s_CurrentCamera;
/// Whether the frame being drawn goes to a texture of the screen's size even where a window shows: a screenshot's.
bool s_IsOffWindow = false;
/// The side past which a test has the device take no texture.
int s_TextureSideLimit = std::numeric_limits<int>::max();

GlTarget ScreenTarget() {
    return GlTarget::OfScreen(s_IsOffWindow);
}

/// Draws off the window while it lasts.
struct OffWindow {
    OffWindow() { s_IsOffWindow = true; }
    ~OffWindow() { s_IsOffWindow = false; }
    OffWindow(const OffWindow&) = delete;
};

/// The frames that the device was given and may not have drawn yet, the oldest first: a fence after each.
std::deque<GLsync> s_FramesUnderWay;
/// A frame drawing while the last is still on the device, as a window's two buffers let it.
constexpr size_t MOST_FRAMES_UNDER_WAY = 2;
/// Long enough for any frame, short enough that a device that never answers does not hold the game.
constexpr GLuint64 LONGEST_WAIT_NS = 1'000'000'000;

/// Each frame that the device has not drawn yet keeps what it draws: a page of 1,500 large characters, some 2 MB. A
/// window's swap holds the game back while the device is frames behind; nothing else does, with no window shown or
/// on a device that queues, so the game waits here until no more than one frame is under way.
void WaitForTheDevice() {
    while (s_FramesUnderWay.size() >= MOST_FRAMES_UNDER_WAY) {
        const GLsync oldest = s_FramesUnderWay.front();
        s_FramesUnderWay.pop_front();
        glClientWaitSync(oldest, GL_SYNC_FLUSH_COMMANDS_BIT, LONGEST_WAIT_NS);
        glDeleteSync(oldest);
    }
}

PixelBox ViewportOf(const Camera& camera) {
    const Rect pixels = camera.PixelRect();
    return {TruncToInt(pixels.x), TruncToInt(pixels.y), TruncToInt(pixels.width), TruncToInt(pixels.height)};
}

GlTarget TargetOf(const Camera& camera) {
    const Ref<RenderTexture>& texture = camera.TargetTexture();
    return (texture ? GlTarget::Of(texture) : ScreenTarget()).Within(ViewportOf(camera));
}

GlTarget BlitTarget(const Ref<RenderTexture>& destination) {
    if (destination)
        return GlTarget::Of(destination);
    return s_CurrentCamera ? TargetOf(*s_CurrentCamera) : ScreenTarget();
}

void ClearColor(const GlTarget& target, const Color& color) {
    ++s_Statistics.clears;
    target.ClearColor(color);
}

void DrawAllPasses(const GlTarget& target, const DrawCall& call, const DrawView& view) {
    const std::vector<ShaderPass>& passes = call.material->GetShader()->Passes();
    for (int pass = 0; pass < Count(passes); ++pass) {
        if (passes[pass].IsWantedBy(*call.material))
            target.Draw(call, view, pass);
    }
}

/// Draws what a camera sees, or the overlay.
void DrawSources(const GlTarget& target, Camera* camera) {
    static DrawList list;
    list.Begin(camera);
    DrawSource::CollectAll(list);
    for (const DrawCall* call : list.Sorted()) {
        ++s_Statistics.drawCalls;
        World::Guard(camera, [&] { DrawAllPasses(target, *call, list.View()); });
    }
}

std::vector<Handle<ImageFilter>> WorkingFilters(const Camera& camera) {
    std::vector<Handle<ImageFilter>> filters = camera.GetNode()->GetComponents<ImageFilter>();
    std::erase_if(filters,
                  [](const Handle<ImageFilter>& filter) { return !filter->IsEnabled() || !filter->ChangesImage(); });
    return filters;
}

void DrawFiltered(Camera& camera, const GlTarget& target, const std::vector<Handle<ImageFilter>>& filters) {
    const PixelFormat format = camera.AllowHDR() ? PixelFormat::HDR : PixelFormat::RGBA8;
    const auto takeImage = [&] {
        return RenderTexture::Temporary(target.Box().width, target.Box().height, format, true);
    };

    Ref<RenderTexture> image = takeImage();
    const GlTarget unfiltered = GlTarget::Of(image);
    unfiltered.ClearDepthAndStencil();
    if (camera.GetClearMode() == ClearMode::Color) {
        ClearColor(unfiltered, camera.BackgroundColor());
    } else {
        // The filters work on what the earlier cameras drew as well.
        ++s_Statistics.blits;
        unfiltered.CopyFrom(target);
    }
    DrawSources(unfiltered, &camera);

    for (const Handle<ImageFilter>& filter : filters) {
        Ref<RenderTexture> result = filter == filters.back() ? nullptr : takeImage();
        World::Guard(filter.Get(), [&] { filter->OnRenderImage(image, result); });
        image = std::move(result);
    }
}

void DrawCamera(Camera& camera) {
    const GlTarget target = TargetOf(camera);
    if (target.Box().width <= 0 || target.Box().height <= 0)
        return;
    if (camera.GetClearMode() != ClearMode::Nothing)
        target.ClearDepthAndStencil();

    if (const auto filters = WorkingFilters(camera); !filters.empty()) {
        DrawFiltered(camera, target, filters);
        return;
    }
    if (camera.GetClearMode() == ClearMode::Color)
        ClearColor(target, camera.BackgroundColor());
    DrawSources(target, &camera);
}

/// Leaves out the cameras whose picture a later one paints over, and tells whether that one exists.
bool DropCoveredCameras(std::vector<Handle<Camera>>& cameras, const PixelBox& screen) {
    const auto drawsOnScreen = [](const Handle<Camera>& camera) { return !camera->TargetTexture(); };
    const auto covering = std::find_if(cameras.rbegin(), cameras.rend(), [&](const Handle<Camera>& camera) {
        return drawsOnScreen(camera) && camera->GetClearMode() == ClearMode::Color && ViewportOf(*camera) == screen;
    });
    if (covering == cameras.rend())
        return false;
    const auto coveredEnd = std::prev(covering.base());
    cameras.erase(std::remove_if(cameras.begin(), coveredEnd, drawsOnScreen), coveredEnd);
    return true;
}

} // namespace

ON_RUN_RESET {
    s_TextureSideLimit = std::numeric_limits<int>::max();
}

Handle<Camera> Graphics::CurrentCamera() {
    return s_CurrentCamera;
}

void Graphics::DrawFrame() {
    const GlTarget screen = ScreenTarget();
    WaitForTheDevice();
    s_Statistics = {};
    const double filledBefore = GlTarget::FilledPixels();
    RenderTexture::TrimPool();
    GlName::DeleteDropped();

    std::vector<Handle<Camera>> cameras = Camera::All();
    if (!DropCoveredCameras(cameras, screen.Box()))
        ClearColor(screen, Color::Black());
    screen.ClearDepthAndStencil();
    for (const Handle<Camera>& camera : cameras) {
        s_CurrentCamera = camera;
        if (camera)
            World::Guard(camera.Get(), [&] { DrawCamera(*camera); });
    }
    s_CurrentCamera = nullptr;

    screen.ClearDepthAndStencil();
    DrawSources(screen, nullptr);
    s_Statistics.filledPixels = GlTarget::FilledPixels() - filledBefore;
    s_FramesUnderWay.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
}

void Graphics::DrawFrameToFit() {
    const Window& window = Window::Get();
    const auto [width, height] = window.DrawableSize();
    if (!window.IsVisible() || (width == Screen::Width() && height == Screen::Height())) {
        DrawFrame();
        return;
    }
    {
        const OffWindow offWindow;
        DrawFrame();
    }
    const GlTarget whole = GlTarget::OfScreen().Within({0, 0, width, height});
    ClearColor(whole, Color::Black());
    const Window::Area fitted = Window::Fit({0, 0, width, height}, Screen::Width(), Screen::Height());
    ++s_Statistics.blits;
    whole.Within({fitted.x, fitted.y, fitted.width, fitted.height}).CopyFrom(GlTarget::OfScreen(true));
}

void Graphics::WarmUp(const Material& material) {
    const Shader& shader = *material.GetShader();
    for (int pass = 0; Window::IsOpen() && pass < Count(shader.Passes()); ++pass)
        GlProgram::For(shader, {pass, material.KeywordBits()});
}

int Graphics::LargestTextureSide() {
    static const int side = [] {
        Window::Get();
        GLint largest = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
        return static_cast<int>(largest);
    }();
    return std::min(side, s_TextureSideLimit);
}

std::optional<int> Graphics::KnownLargestTextureSide() {
    if (Window::IsOpen())
        return LargestTextureSide();
    if (s_TextureSideLimit < std::numeric_limits<int>::max())
        return s_TextureSideLimit;
    return std::nullopt;
}

void Graphics::LimitTextureSide(int side) {
    s_TextureSideLimit = side;
}

void Graphics::Upload(const Texture& texture) {
    Window::Get();
    GlTexture::Bind(texture);
}

void Graphics::Finish() {
    GlTarget::OfScreen().Within({0, 0, 1, 1}).ReadPixels();
}

Ref<Texture> Graphics::Screenshot() {
    // Off the window: a desktop may have made the window smaller than the screen, and the window holds only its part
    // of the picture.
    const OffWindow offWindow;
    DrawFrame();
    Ref<Texture> picture = ScreenTarget().ReadPixels();
    const std::span<uint8_t> pixels = picture->EditPixels();
    for (size_t alpha = 3; alpha < pixels.size(); alpha += 4)
        pixels[alpha] = 0xFF;
    return picture;
}

Ref<Texture> Graphics::ReadPixels(const Ref<RenderTexture>& texture) {
    if (texture->GetFormat() == PixelFormat::RGBA8)
        return GlTarget::Of(texture).ReadPixels();
    const Ref<RenderTexture> bytes = RenderTexture::Temporary(texture->Width(), texture->Height(), PixelFormat::RGBA8);
    Blit(texture, bytes);
    return GlTarget::Of(bytes).ReadPixels();
}

void Graphics::Blit(const Ref<Texture>& source, const Ref<RenderTexture>& destination) {
    static const Material copy(ShaderName::COPY);
    Blit(source, destination, copy);
}

void Graphics::Blit(const Ref<Texture>& source, const Ref<RenderTexture>& destination, const Material& material,
                    int pass) {
    static Mesh quad;
    if (quad.VertexCount() == 0)
        quad.SetQuad({-1, -1, 2, 2});

    DrawCall call;
    call.mesh = &quad;
    call.material = &material;
    call.mainTexture = source.Get();
    ++s_Statistics.blits;
    if (pass == ALL_PASSES) {
        DrawAllPasses(BlitTarget(destination), call, {});
    } else {
        BlitTarget(destination).Draw(call, {}, pass);
    }
}

void Graphics::BlitAs(PropertyId property, const Ref<Texture>& source, const Ref<RenderTexture>& destination,
                      Material& material) {
    material.SetTexture(property, source);
    Blit(source, destination, material, 0);
    material.SetTexture(property, nullptr);
}

void Graphics::Clear(const Ref<RenderTexture>& texture, const Color& color) {
    ClearColor(GlTarget::Of(texture), color);
}

const Graphics::Statistics& Graphics::LastFrame() {
    return s_Statistics;
}

void Graphics::CountFilledPixels(bool on) {
    GlTarget::CountFilledPixels(on);
}
