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

bool s_IsKeepingStillStarts = true;

/// The picture that a camera's first draws leave on its target, kept while those draws and what lies under them stay
/// as they were, so that a still backdrop under figures that move is one copy a frame rather than all of its pixels
/// shaded again: a software rasteriser pays for every pixel that it shades (a 2,200 by 1,080 land over the screen
/// some 13 ms of processor time, the copy about 0.1). A draw is told from its print, all that decides what it leaves
/// on the target (`GlTarget::AddToPrint`); the first draw that needs the depth or the stencil, samples a picture drawn
/// on the device, or whose mesh or pictures have changed since they were uploaded, ends what can be kept. What lies
/// under is the camera's clear, or for a camera that draws over the screen without clearing it, what the cameras
/// before it drew there, as long as all of that can be told from prints too. Kept only where what is kept begins
/// with a draw that replaces what lies behind it, and the draws kept cover at least the camera's view once: the
/// picture then stands for at least one opaque layer, and a copy of the whole view is worth it. Blended layers over a
/// clear alone are drawn as they are.
struct StillStart {
    /// The prints of the camera's first draws that can be told from them, as they were last frame.
    std::vector<DrawPrint> lastPrints;
    /// What the picture holds: what lay under the camera's draws, and the draws of these prints.
    DrawPrint keptUnder;
    std::vector<DrawPrint> keptPrints;
    Ref<RenderTexture> picture;
    /// The frames since the picture was last copied or taken.
    int idleFrames = 0;
    bool isDrawn = false;
};

std::unordered_map<const Camera*, StillStart> s_StillStarts;
/// What the cameras have drawn on the screen so far in the frame, as one print, while all of it can be told from
/// prints and it began with a draw that replaces what lies behind it.
std::optional<DrawPrint> s_ScreenSoFar;

/// The most draws at the start of a camera that are printed each frame.
constexpr size_t MOST_KEPT_DRAWS = 256;
/// The frames for which a picture that is neither copied nor taken stays, for a start that comes to stand still again
/// soon: a backdrop that moves for good would otherwise hold a picture of the view for as long as its camera lasts.
constexpr int PICTURE_PATIENCE = 60;

/// Whether the device can hold a picture of the box: a larger one would be made of nothing, and copying it would
/// leave the start undrawn.
bool CanHoldPictureOf(const PixelBox& box) {
    return std::max(box.width, box.height) <= std::min(Graphics::LargestTextureSide(), Texture::MAX_SIZE);
}

/// All of a draw's passes, or none where one cannot be told from its print.
std::optional<GlTarget::Printed> PrintAllPasses(const GlTarget& target, const DrawCall& call, const DrawView& view,
                                                DrawPrint& print) {
    GlTarget::Printed printed{true};
    const std::vector<ShaderPass>& passes = call.material->GetShader()->Passes();
    for (int pass = 0; pass < Count(passes); ++pass) {
        if (!passes[pass].IsWantedBy(*call.material))
            continue;
        AddToPrint(print, pass);
        const std::optional<GlTarget::Printed> one = target.AddToPrint(call, view, pass, print);
        if (!one)
            return std::nullopt;
        // A later pass draws over the first, so only the first can stand for the draw's replacing what lies behind.
        printed.replaces = printed.replaces && (pass > 0 || one->replaces);
    }
    return printed;
}

double CoveredByAllPasses(const GlTarget& target, const DrawCall& call, const DrawView& view) {
    const std::vector<ShaderPass>& passes = call.material->GetShader()->Passes();
    for (int pass = 0; pass < Count(passes); ++pass) {
        if (passes[pass].IsWantedBy(*call.material))
            return target.Covered(call, view, pass);
    }
    return 0;
}

/// The prints of the first calls, up to the first that cannot be told from its print; none unless the first replaces
/// what lies behind it where `mustReplace`.
std::vector<DrawPrint> PrintStart(const GlTarget& target, const DrawView& view,
                                  const std::vector<const DrawCall*>& calls, bool mustReplace) {
    std::vector<DrawPrint> prints;
    for (size_t i = 0; i < std::min(calls.size(), MOST_KEPT_DRAWS); ++i) {
        DrawPrint print;
        std::optional<GlTarget::Printed> printed;
        try {
            printed = PrintAllPasses(target, *calls[i], view, print);
        } catch (const std::exception&) {
            // Drawing it tells what went wrong.
        }
        if (!printed || (i == 0 && mustReplace && !printed->replaces))
            break;
        prints.push_back(std::move(print));
    }
    return prints;
}

/// Copies to the camera's view what its first draws left over what lies `under`, where they are as they were, and
/// gives how many of them the picture holds; `keepAfter` is set to after how many the picture is to be taken again
/// (0 for never).
size_t BeginStill(StillStart& still, const GlTarget& target, const DrawView& view,
                  const std::vector<const DrawCall*>& calls, const DrawPrint& under,
                  const std::vector<DrawPrint>& prints, size_t& keepAfter) {
    still.isDrawn = true;
    keepAfter = 0;
    if (prints.empty())
        still.picture = nullptr;
    const PixelBox& box = target.Box();
    const bool isKept = still.picture && !still.keptPrints.empty() && still.keptUnder == under &&
                        still.keptPrints.size() <= prints.size() &&
                        std::equal(still.keptPrints.begin(), still.keptPrints.end(), prints.begin());
    const size_t kept = isKept ? still.keptPrints.size() : 0;
    if (isKept) {
        target.CopyFrom(GlTarget::Of(still.picture));
        s_Statistics.keptDraws += static_cast<int>(kept);
    } else {
        still.keptPrints.clear();
    }
    const auto same = static_cast<size_t>(
        std::mismatch(prints.begin(), prints.end(), still.lastPrints.begin(), still.lastPrints.end()).first -
        prints.begin());
    if (same > kept) {
        double covered = 0;
        for (size_t i = 0; i < same; ++i)
            covered += CoveredByAllPasses(target, *calls[i], view);
        // Less a hundredth, for the rounding of triangles' areas that meet at the view's edges.
        if (covered >= 0.99 * box.width * box.height)
            keepAfter = same;
    }
    if (isKept || keepAfter > 0)
        still.idleFrames = 0;
    else if (++still.idleFrames > PICTURE_PATIENCE)
        still.picture = nullptr;
    still.lastPrints = prints;
    return kept;
}

void KeepStill(StillStart& still, const GlTarget& target, const DrawPrint& under, size_t draws) {
    const PixelBox& box = target.Box();
    if (!still.picture || still.picture->Width() != box.width || still.picture->Height() != box.height)
        still.picture = MakeRef<RenderTexture>(box.width, box.height);
    GlTarget::Of(still.picture).CopyFrom(target);
    still.keptUnder = under;
    still.keptPrints.assign(still.lastPrints.begin(), still.lastPrints.begin() + static_cast<ptrdiff_t>(draws));
}

/// Draws what a camera sees, or the overlay, after clearing the camera's view to `clear` where there is one.
/// `isOnScreen` for a camera that draws on the screen.
void DrawSources(const GlTarget& target, Camera* camera, std::optional<Color> clear = std::nullopt,
                 bool isOnScreen = false) {
    static DrawList list;
    list.Begin(camera);
    DrawSource::CollectAll(list);
    const std::vector<const DrawCall*>& calls = list.Sorted();

    const PixelBox& box = target.Box();
    const bool isWholeScreen = isOnScreen && box == ScreenTarget().Box();
    // What the camera's draws go over, as a print; and what the screen held before that, where the camera leaves
    // some of it.
    std::optional<DrawPrint> under;
    std::optional<DrawPrint> screenBefore;
    if (clear) {
        under.emplace();
        AddToPrint(*under, *clear);
        if (isWholeScreen)
            screenBefore.emplace();
        else if (isOnScreen)
            screenBefore = s_ScreenSoFar;
    } else if (isOnScreen && s_ScreenSoFar) {
        under = screenBefore = s_ScreenSoFar;
    }
    if (under)
        AddToPrint(*under, box);
    // Only on the screen, whose pictures are all of 8-bit colour, and where the device can hold a picture of the view.
    const bool isKeeping = camera && isOnScreen && under && s_IsKeepingStillStarts && CanHoldPictureOf(box);
    if (camera && !isKeeping) {
        // Kept for when it can be used again, but for the picture, which goes once it has long gone unused.
        if (const auto entry = s_StillStarts.find(camera); entry != s_StillStarts.end()) {
            entry->second.isDrawn = true;
            if (++entry->second.idleFrames > PICTURE_PATIENCE)
                entry->second.picture = nullptr;
        }
    }
    const std::vector<DrawPrint> prints =
        isKeeping ? PrintStart(target, list.View(), calls, clear.has_value()) : std::vector<DrawPrint>();

    StillStart* still = isKeeping ? &s_StillStarts[camera] : nullptr;
    size_t keepAfter = 0;
    size_t first = 0;
    if (still) {
        first = BeginStill(*still, target, list.View(), calls, *under, prints, keepAfter);
    }
    if (first == 0 && clear)
        ClearColor(target, *clear);
    s_Statistics.drawCalls += static_cast<int>(first);
    for (size_t i = first; i < calls.size(); ++i) {
        ++s_Statistics.drawCalls;
        World::Guard(camera, [&] { DrawAllPasses(target, *calls[i], list.View()); });
        if (i + 1 == keepAfter)
            KeepStill(*still, target, *under, keepAfter);
    }

    if (!isOnScreen)
        return;
    // The screen as it is now, where the camera began with what replaces what lay behind it or drew over such a
    // screen, and all of its draws can be told from their prints.
    const bool isAllPrinted = !prints.empty() && prints.size() == calls.size();
    if (!isAllPrinted || !screenBefore) {
        s_ScreenSoFar = std::nullopt;
        return;
    }
    DrawPrint now = std::move(*screenBefore);
    now.insert(now.end(), under->begin(), under->end());
    for (const DrawPrint& print : prints)
        now.insert(now.end(), print.begin(), print.end());
    s_ScreenSoFar = std::move(now);
}

/// Lets go of the pictures of the cameras that were not drawn in the frame.
void DropStillStartsNotDrawn() {
    for (auto entry = s_StillStarts.begin(); entry != s_StillStarts.end();)
        entry = std::exchange(entry->second.isDrawn, false) ? std::next(entry) : s_StillStarts.erase(entry);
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
        if (!camera.TargetTexture())
            s_ScreenSoFar = std::nullopt;
        return;
    }
    DrawSources(target, &camera,
                camera.GetClearMode() == ClearMode::Color ? std::optional(camera.BackgroundColor()) : std::nullopt,
                !camera.TargetTexture());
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
    s_IsKeepingStillStarts = true;
    s_StillStarts.clear();
    s_ScreenSoFar = std::nullopt;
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
    GlTexture::GiveBackUndrawn();

    s_ScreenSoFar = std::nullopt;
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
    DropStillStartsNotDrawn();
    s_Statistics.filledPixels = GlTarget::FilledPixels() - filledBefore;
    GlProgram::EndFrame();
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

void Graphics::KeepStillStarts(bool on) {
    s_IsKeepingStillStarts = on;
}

void Graphics::CountFilledPixels(bool on) {
    GlTarget::CountFilledPixels(on);
}
