/*
 * Draws, clears, copies and reads back a box of pixels on the window or on a render texture. A
 * depth clear is only noted on the surface, and is carried out by the first draw that needs depth,
 * so draws that can do without go to the flat framebuffer. Draw and AddToPrint take their scissor
 * and state from the same helpers, so that a print describes what would be drawn. The pending
 * clear belongs to the surface and is shared by its targets, while the fill count is one total for
 * all of them.
 */
#include "platform/render/gl/GlTarget.h"

#include "platform/device/Window.h"
#include "platform/render/gl/GlMesh.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlState.h"
#include "platform/render/gl/GlTexture.h"
#include "platform/scene/Screen.h"

#include <GLES3/gl3.h>

namespace {

bool s_IsCountingFill = false;

// Nothing here sets this back to zero, so the fill of a span is the difference between two
// readings.
double s_FilledPixels = 0;

// Each side is held at zero by itself, since two negative sides would otherwise multiply to a
// positive area.
double AreaOf(const PixelBox& box) {
    return static_cast<double>(std::max(box.width, 0)) * std::max(box.height, 0);
}

/// The part of a convex polygon on the side of a line where `inside` is not negative.
template <class Point, class Side>
void ClipPolygon(std::vector<Point>& polygon, std::vector<Point>& spare, const Side& inside) {
    spare.clear();
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Point& from = polygon[i];
        const Point& to = polygon[(i + 1) % polygon.size()];
        const float a = inside(from), b = inside(to);
        if (a >= 0)
            spare.push_back(from);
        // The edge crosses the line, so the crossing point is added. With a = 3 and b = -1 it lies
        // 3 / 4 of the way along. The signs differ here, so a - b cannot be zero.
        if ((a >= 0) != (b >= 0))
            spare.push_back(from + (to - from) * (a / (a - b)));
    }
    polygon.swap(spare);
}

/// The pixels of `scissor` that the sub-mesh's triangles cover, each triangle counted in full wherever others lie.
double CoveredPixels(const Mesh& mesh, int subMesh, const Matrix4& toClip, const PixelBox& viewport,
                     const PixelBox& scissor, CullMode cull, bool isMirrored) {
    const Topology topology = mesh.GetTopology(subMesh);
    if (topology != Topology::Triangles && topology != Topology::Quads)
        return 0;
    const std::vector<int>& indices = mesh.Indices(subMesh);
    const std::vector<Vector3>& positions = mesh.Positions();
    // Kept between calls to reuse their storage, which means that two threads must not run this at
    // once.
    static std::vector<Vector4> polygon, spare;
    static std::vector<Vector2> flat, flatSpare;
    double pixels = 0;
    const auto addTriangle = [&](int a, int b, int c) {
        polygon.clear();
        for (const int corner : {a, b, c}) {
            // A triangle with an index outside the positions is left out whole, and the rest are
            // still counted.
            if (corner < 0 || corner >= std::ssize(positions))
                return;
            const Vector3& p = positions[corner];
            polygon.push_back(toClip * Vector4(p.x, p.y, p.z, 1));
        }
        // Between the near and the far plane, which also keeps every corner in front of the eye.
        ClipPolygon(polygon, spare, [](const Vector4& p) { return p.z + p.w; });
        ClipPolygon(polygon, spare, [](const Vector4& p) { return p.w - p.z; });
        flat.clear();
        for (const Vector4& p : polygon) {
            // The two clips leave w at zero or more; exactly zero is still possible and cannot be
            // divided by.
            if (p.w <= 0)
                return;
            // From -1..1 to pixels of the viewport: 0.5 in a viewport at x 100 and 200 wide gives
            // 100 + 0.75 * 200 = 250.
            flat.emplace_back(static_cast<float>(viewport.x) + (p.x / p.w * 0.5f + 0.5f) * viewport.width,
                              static_cast<float>(viewport.y) + (p.y / p.w * 0.5f + 0.5f) * viewport.height);
        }
        const auto left = static_cast<float>(scissor.x), bottom = static_cast<float>(scissor.y);
        const auto right = left + scissor.width, top = bottom + scissor.height;
        ClipPolygon(flat, flatSpare, [&](const Vector2& p) { return p.x - left; });
        ClipPolygon(flat, flatSpare, [&](const Vector2& p) { return right - p.x; });
        ClipPolygon(flat, flatSpare, [&](const Vector2& p) { return p.y - bottom; });
        ClipPolygon(flat, flatSpare, [&](const Vector2& p) { return top - p.y; });
        // The shoelace sum, whose sign tells the winding. The unit square taken counter-clockwise
        // gives 2, taken clockwise -2. A polygon clipped away entirely gives 0.
        double twiceArea = 0;
        for (size_t i = 0; i < flat.size(); ++i) {
            const Vector2& from = flat[i];
            const Vector2& to = flat[(i + 1) % flat.size()];
            twiceArea += static_cast<double>(from.x) * to.y - static_cast<double>(to.x) * from.y;
        }
        // Front faces are clockwise, which on a screen whose y runs up is a negative area.
        const bool isFront = (twiceArea < 0) != isMirrored;
        if ((cull == CullMode::Back && !isFront) || (cull == CullMode::Front && isFront))
            return;
        pixels += std::abs(twiceArea) / 2;
    };
    if (topology == Topology::Triangles) {
        for (size_t i = 0; i + 3 <= indices.size(); i += 3)
            addTriangle(indices[i], indices[i + 1], indices[i + 2]);
    } else {
        // A quad is split along the diagonal from its first corner to its third. Indices left over
        // at the end, too few for a quad, are ignored.
        for (size_t i = 0; i + 4 <= indices.size(); i += 4) {
            addTriangle(indices[i], indices[i + 1], indices[i + 2]);
            addTriangle(indices[i], indices[i + 2], indices[i + 3]);
        }
    }
    return pixels;
}

void Scissor(const PixelBox& box) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x, box.y, box.width, box.height);
}

} // namespace

GlTarget::GlTarget(Ref<RenderTexture> texture, int width, int height)
    : m_Texture(std::move(texture)), m_Box{0, 0, width, height} {}

GlTarget GlTarget::OfScreen(bool offWindow) {
    const int width = Screen::Width(), height = Screen::Height();
    // A target without a texture stands for the window itself.
    if (!offWindow && Window::Get().IsVisible())
        return GlTarget({}, width, height);

    // One picture serves all off-window calls, so a later target of the same size draws over what
    // an earlier one left.
    static Ref<RenderTexture> picture;
    if (!picture || picture->Width() != width || picture->Height() != height) {
        // The device keeps a deleted picture for as long as work that it was given draws into it, and with no window
        // to show, nothing makes it finish that work: a size that changes every frame would keep every earlier one.
        if (picture)
            glFinish();
        picture = MakeRef<RenderTexture>(width, height, PixelFormat::RGBA8, true);
    }
    return Of(picture);
}

GlTarget GlTarget::Of(Ref<RenderTexture> texture) {
    Window::Get();
    return GlTarget(texture, texture->Width(), texture->Height());
}

// The box is in pixels of the whole surface, not relative to the present box, and it is not cut to
// fit that one.
GlTarget GlTarget::Within(const PixelBox& box) const {
    GlTarget part = *this;
    part.m_Box = box;
    return part;
}

GlSurface& GlTarget::Surface() const {
    // Shared by all targets of the window, so a depth clear noted through one is seen by the
    // others.
    static GlSurface window;
    return m_Texture ? GlTexture::SurfaceOf(*m_Texture) : window;
}

void GlTarget::Bind(bool withDepth) const {
    const GlSurface& surface = Surface();
    // Only the draw binding changes, which lets CopyFrom set its read framebuffer first and keep
    // it.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, withDepth ? surface.framebuffer : surface.flatFramebuffer);
    glViewport(m_Box.x, m_Box.y, m_Box.width, m_Box.height);
}

void GlTarget::ClearColor(const Color& color) const {
    Bind(false);
    // A clear ignores the viewport but obeys the scissor and the colour mask, so both are set
    // here, whatever the last draw left.
    Scissor(m_Box);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
    if (s_IsCountingFill)
        s_FilledPixels += AreaOf(m_Box);
}

void GlTarget::ClearDepthAndStencil() const {
    // This covers the whole surface, not just the box, because SettleDepth clears with the scissor
    // off.
    Surface().isDepthClearPending = true;
}

namespace {

/// Whether a draw on a depth and stencil just cleared needs neither: every pixel passes and none is written.
bool PassesOnCleared(const RenderState& state) {
    // These comparisons pass against a freshly cleared depth. A LessEqual draw that writes nothing
    // therefore needs no depth while the clear is pending, but does once something may have been
    // written.
    const bool passes = state.depthTest == CompareFunc::Less || state.depthTest == CompareFunc::LessEqual ||
                        state.depthTest == CompareFunc::Always || state.depthTest == CompareFunc::Disabled;
    return passes && !state.depthWrite && !GlState::UsesStencil(state.stencil);
}

bool TestsOrWrites(const RenderState& state) {
    return state.depthWrite || GlState::UsesStencil(state.stencil) ||
           (state.depthTest != CompareFunc::Always && state.depthTest != CompareFunc::Disabled);
}

} // namespace

bool GlTarget::NeedsDepth(const RenderState& state) const {
    const GlSurface& surface = Surface();
    if (!surface.hasDepth)
        return false;
    // The same decision as SettleDepth makes, but without clearing anything or changing the state.
    // The two must stay in step, or AddToPrint would accept draws that use depth.
    return surface.isDepthClearPending ? !PassesOnCleared(state) : TestsOrWrites(state);
}

bool GlTarget::SettleDepth(RenderState& state) const {
    GlSurface& surface = Surface();
    if (!surface.hasDepth)
        return false;
    if (surface.isDepthClearPending) {
        if (PassesOnCleared(state)) {
            // The draw goes to the flat framebuffer, so GlState::Apply must leave the depth test
            // off. The clear stays pending for a later draw.
            state.depthTest = CompareFunc::Disabled;
            return false;
        }
        surface.isDepthClearPending = false;
        Bind(true);
        // The last draw may have left a scissor and closed write masks, and glClear obeys all of
        // them.
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glStencilMask(0xFF);
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    return TestsOrWrites(state);
}

PixelBox GlTarget::ScissorFor(const DrawCall& call, const DrawView& view) const {
    if (!call.clip)
        return m_Box;
    const Rect& clip = *call.clip;
    // An empty clip gives an empty box, which callers take to mean that there is nothing to draw.
    if (clip.width <= 0 || clip.height <= 0)
        return {};

    // The clip lies in the z = 0 plane of the call's own space, so all four corners are projected
    // and the box around them is taken. A turned clip thus lets through more than its exact shape.
    const Matrix4 toClipSpace = view.viewProjection * call.transform;
    // The edges start crossed over, so that the first corner sets both sides; clamping keeps each
    // corner within 0..1.
    float left = 1, bottom = 1, right = 0, top = 0;
    for (const float x : {clip.x, clip.x + clip.width}) {
        for (const float y : {clip.y, clip.y + clip.height}) {
            const Vector4 corner = toClipSpace * Vector4(x, y, 0, 1);
            // A corner behind the eye has no place on the screen.
            if (corner.w <= 0)
                return m_Box;
            const float u = Clamp01(corner.x / corner.w * 0.5f + 0.5f), v = Clamp01(corner.y / corner.w * 0.5f + 0.5f);
            left = std::min(left, u);
            right = std::max(right, u);
            bottom = std::min(bottom, v);
            top = std::max(top, v);
        }
    }
    const float width = static_cast<float>(m_Box.width), height = static_cast<float>(m_Box.height);
    const int x = RoundToInt(left * width), y = RoundToInt(bottom * height);
    // The size is the difference of rounded edges, not a rounded size, so clips that share an edge
    // meet without gap or overlap. Edges at 0.25 and 0.75 of 101 pixels become 25 and 76, a width
    // of 51.
    return {m_Box.x + x, m_Box.y + y, RoundToInt(right * width) - x, RoundToInt(top * height) - y};
}

RenderState GlTarget::StateFor(const DrawCall& call, int pass) {
    const Material& material = *call.material;
    RenderState state = material.GetShader()->Passes().at(pass).StateFor(material);
    // A stencil given by the call replaces the material's as a whole; the two are not merged.
    state.stencil = call.stencil.value_or(state.stencil);
    state.colorWrite = call.colorWrite;

    // What is opaque all over replaces what lies behind it, which is the same as blending it but cheaper, and lets a
    // software rasteriser skip what it covers.
    if (call.opaque && state.blendSource == BlendFactor::SrcAlpha &&
        state.blendDestination == BlendFactor::OneMinusSrcAlpha && state.blendColor == BlendOp::Add) {
        // ApplyBlending recognises one, zero and add as replacing, and turns blending off.
        state.blendSource = BlendFactor::One;
        state.blendDestination = BlendFactor::Zero;
    }
    return state;
}

void GlTarget::Draw(const DrawCall& call, const DrawView& view, int pass) const {
    const PixelBox scissor = ScissorFor(call, view);
    // Leaving before SettleDepth means that a draw with nothing to show does not trigger a pending
    // clear.
    if (scissor.width <= 0 || scissor.height <= 0)
        return;

    const Material& material = *call.material;
    const Shader& shader = *material.GetShader();
    // A copy that SettleDepth may change, so that has to run before GlState::Apply reads it.
    RenderState state = StateFor(call, pass);

    // The target first: making its texture would displace one of the program's.
    Bind(SettleDepth(state));
    GlProgram::For(shader, {pass, material.KeywordBits(), call.alphaClip})
        .Use(call, view, Vector2(static_cast<float>(m_Box.width), static_cast<float>(m_Box.height)));
    // This and the state come after SettleDepth, whose clear turns the scissor off and opens the
    // write masks.
    Scissor(scissor);
    // A negative determinant means that the transform flips an odd number of axes: a scale of (-1,
    // 1, 1) gives -1.
    const bool isMirrored = call.transform.Determinant() < 0;
    GlState::Apply(state, isMirrored);
    GlMesh::Draw(*call.mesh, call.subMesh);
    if (s_IsCountingFill) {
        s_FilledPixels += CoveredPixels(*call.mesh, call.subMesh, view.viewProjection * call.transform, m_Box, scissor,
                                        state.cull, isMirrored);
    }
}

// An empty result means that the print cannot vouch for this draw, and by then some bytes may
// already have been added. A draw whose scissor is empty still gives a result, as nothing is
// drawn.
std::optional<GlTarget::Printed> GlTarget::AddToPrint(const DrawCall& call, const DrawView& view, int pass,
                                                      DrawPrint& print) const {
    const PixelBox scissor = ScissorFor(call, view);
    ::AddToPrint(print, scissor);
    if (scissor.width <= 0 || scissor.height <= 0)
        return Printed{};

    const RenderState state = StateFor(call, pass);
    // What such a draw leaves depends on the depth and stencil from other draws, which this print
    // does not hold. It is also why those fields are missing from the list below.
    if (NeedsDepth(state))
        return std::nullopt;
    for (const auto field : {static_cast<int>(state.blendSource), static_cast<int>(state.blendDestination),
                             static_cast<int>(state.blendColor), static_cast<int>(state.blendAlpha),
                             static_cast<int>(state.cull), static_cast<int>(state.colorWrite)})
        ::AddToPrint(print, field);

    const Material& material = *call.material;
    // Looking the program up compiles it on first use, so printing can cost a compile even if
    // nothing is then drawn.
    const GlProgram& program = GlProgram::For(*material.GetShader(), {pass, material.KeywordBits(), call.alphaClip});
    if (!program.AddToPrint(call, print))
        return std::nullopt;
    ::AddToPrint(print, call.transform);
    ::AddToPrint(print, view.viewProjection);
    ::AddToPrint(print, call.tint);
    ::AddToPrint(print, view.eye);
    ::AddToPrint(print, view.forward);
    ::AddToPrint(print, m_Box.width);
    ::AddToPrint(print, m_Box.height);

    ::AddToPrint(print, call.subMesh);
    if (!call.mesh->Indices(call.subMesh).empty()) {
        // The revision stands in for the vertices and indices, which are not added themselves.
        // Without one, the draw cannot be printed.
        const std::optional<uint64_t> mesh = GlMesh::Revision(*call.mesh);
        if (!mesh)
            return std::nullopt;
        ::AddToPrint(print, *mesh);
    }
    return Printed{state.blendSource == BlendFactor::One && state.blendDestination == BlendFactor::Zero &&
                   state.colorWrite};
}

// The same measure that Draw adds to the fill count, but returned without drawing or touching the
// total. Depth and stencil tests are not considered, so hidden pixels count too.
double GlTarget::Covered(const DrawCall& call, const DrawView& view, int pass) const {
    const PixelBox scissor = ScissorFor(call, view);
    if (scissor.width <= 0 || scissor.height <= 0)
        return 0;
    return CoveredPixels(*call.mesh, call.subMesh, view.viewProjection * call.transform, m_Box, scissor,
                         StateFor(call, pass).cull, call.transform.Determinant() < 0);
}

void GlTarget::CopyFrom(const GlTarget& source) const {
    const PixelBox &from = source.m_Box, &to = m_Box;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source.Surface().framebuffer);
    Bind(false);
    // A blit obeys the scissor, and one left by an earlier draw would cut the copy.
    glDisable(GL_SCISSOR_TEST);
    // The blit takes opposite corners, not sizes. Equal sizes copy pixel for pixel; otherwise the
    // picture is stretched and smoothed.
    glBlitFramebuffer(from.x, from.y, from.x + from.width, from.y + from.height, to.x, to.y, to.x + to.width,
                      to.y + to.height, GL_COLOR_BUFFER_BIT,
                      from.width == to.width && from.height == to.height ? GL_NEAREST : GL_LINEAR);
    if (s_IsCountingFill)
        s_FilledPixels += AreaOf(to);
}

Ref<Texture> GlTarget::ReadPixels() const {
    Ref<Texture> picture = MakeRef<Texture>(m_Box.width, m_Box.height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Surface().framebuffer);
    // Waits until the device has finished drawing, then writes four bytes a pixel, with the bottom
    // row first.
    glReadPixels(m_Box.x, m_Box.y, m_Box.width, m_Box.height, GL_RGBA, GL_UNSIGNED_BYTE, picture->EditPixels().data());
    return picture;
}

// Switching this on makes each draw clip its triangles on the processor as well; switching it
// either way keeps the total.
void GlTarget::CountFilledPixels(bool on) {
    s_IsCountingFill = on;
}

double GlTarget::FilledPixels() {
    return s_FilledPixels;
}
