/*
 * Builds the mesh of a sprite or plain box and tells the layout how much room it wants.
 * PopulateMesh first settles the drawn rectangle, then takes one of three ways: a fan of triangles
 * for a partial turning fill, nine pieces for a sliced sprite, or a single quad. The last two clip
 * against the filled part through AddCut. The fill and sprite used are noted on each build, and
 * IsMeshStale compares them with the current ones.
 */
#include "platform/ui/Image.h"

#include "platform/render/Sprite.h"
#include "platform/ui/ShortFields.h"

ENUM(FillMethod, Right, Left, Up, Down, Clockwise, CounterClockwise);
SHORT_FIELDS(Image, m_Sprite, m_Fill, m_FillMethod, m_Sliced, m_KeepAspect);

namespace {

// A sprite with twice the default pixels per unit gets 0.5, so it shows at half the size.
float UnitsPerPixel(const Sprite& sprite) {
    return Sprite::DEFAULT_PIXELS_PER_UNIT / sprite.PixelsPerUnit();
}

/// Adds the part of a quad that lies inside `shown`.
void AddCut(UIMesh& mesh, const Rect& place, const Rect& uv, const Rect& shown, const Color& color) {
    // Texture coordinates shrink with the quad: a place 100 wide with u from 0 to 1, cut to its
    // first 25, ends at u 0.25. An empty place gives an empty cut, so the return also keeps the
    // divisions below from dividing by zero.
    const Rect cut = place.Intersection(shown);
    if (cut.width <= 0 || cut.height <= 0)
        return;
    const Vector2 scale{uv.width / place.width, uv.height / place.height};
    mesh.AddQuad(cut, color,
                 {uv.x + (cut.x - place.x) * scale.x, uv.y + (cut.y - place.y) * scale.y, cut.width * scale.x,
                  cut.height * scale.y});
}

} // namespace

void Image::SetSprite(Ref<Sprite> sprite) {
    if (m_Sprite == sprite)
        return;
    m_Sprite = std::move(sprite);
    SetMeshDirty();
    // The sprite decides what Measure answers, so the layout has to run again as well as the mesh.
    Layout::MarkDirty(GetNode());
}

void Image::SetFillAmount(float amount) {
    // Written so that a NaN fails the comparison and becomes 0. No SetMeshDirty is needed, since
    // IsMeshStale notices the new amount.
    m_Fill = amount > 0 ? std::min(amount, 1.0f) : 0;
}

void Image::SetFillMethod(FillMethod method) {
    SetMeshField(m_FillMethod, method);
}

void Image::SetSliced(bool sliced) {
    SetMeshField(m_Sliced, sliced);
}

void Image::SetKeepAspect(bool keep) {
    SetMeshField(m_KeepAspect, keep);
}

Vector2 Image::NativeSize() const {
    if (!m_Sprite)
        return {};
    return Vector2{m_Sprite->GetRect().width, m_Sprite->GetRect().height} * UnitsPerPixel(*m_Sprite);
}

void Image::SetNativeSize() {
    if (m_Sprite)
        GetNode()->SetSize(NativeSize());
}

const Texture* Image::MainTexture() const {
    return m_Sprite ? m_Sprite->GetTexture().Get() : nullptr;
}

LayoutSize Image::Measure(Axis axis) {
    // Only the preferred length is given; the minimum and the weight stay at -1 and so ask for
    // nothing.
    if (!IsSliced())
        return {.preferred = NativeSize()[ToInt(axis)]};
    // A frame asks for no more than its corners.
    const Vector4 border = m_Sprite->Border();
    return {.preferred = Vector2(border.x + border.z, border.y + border.w)[ToInt(axis)] * UnitsPerPixel(*m_Sprite)};
}

bool Image::IsSliced() const {
    // Keeping the aspect rules out slicing, as the sprite is then scaled as a whole.
    return m_Sprite && m_Sliced && !m_KeepAspect && m_Sprite->Border() != Vector4{};
}

void Image::PopulateMesh(UIMesh& mesh) {
    // Noted before the early return below; otherwise an image with nothing to show would count as
    // stale at each drawing.
    m_MeshFill = m_Fill;
    m_MeshSprite = m_Sprite.Get();
    const Rect whole = DrawnRect();
    if (whole.width <= 0 || whole.height <= 0 || m_Fill <= 0)
        return;
    const Rect uv = m_Sprite ? m_Sprite->UVRect() : Rect{0, 0, 1, 1};
    // Relies on the two turning methods standing last in FillMethod. A partial turn goes before
    // slicing, so the border stretches with the rest until the fill reaches 1.
    if (m_Fill < 1 && m_FillMethod >= FillMethod::Clockwise) {
        AddSector(mesh, whole, uv);
    } else if (IsSliced()) {
        AddSlices(mesh, whole, FilledPart(whole));
    } else {
        AddCut(mesh, whole, uv, FilledPart(whole), GetColor());
    }
}

Rect Image::DrawnRect() const {
    const Rect rect = GetNode()->LocalRect();
    const Vector2 native = NativeSize();
    if (!m_KeepAspect || native.x <= 0 || native.y <= 0)
        return rect;
    // The smaller ratio makes the sprite fit both ways: 100 by 50 in a 200 by 200 rectangle is
    // scaled by min(2, 4) = 2 to 200 by 100. A pivot of 0.5 then leaves 50 of the spare height on
    // either side.
    const Vector2 size = native * std::min(rect.width / native.x, rect.height / native.y);
    const Vector2 pivot = GetNode()->Pivot();
    return {rect.x + (rect.width - size.x) * pivot.x, rect.y + (rect.height - size.y) * pivot.y, size.x, size.y};
}

Rect Image::FilledPart(const Rect& whole) const {
    // Right and Up grow from the rectangle's origin, so only the length changes; Left and Down
    // also move the origin. At a quarter, Left on a rectangle from 0 to 200 keeps 50 and starts at
    // 150. A full turning fill comes here too and keeps the whole.
    Rect part = whole;
    const bool sideways = m_FillMethod == FillMethod::Right || m_FillMethod == FillMethod::Left;
    (sideways ? part.width : part.height) *= std::min(m_Fill, 1.f);
    if (m_FillMethod == FillMethod::Left)
        part.x = whole.Max().x - part.width;
    if (m_FillMethod == FillMethod::Down)
        part.y = whole.Max().y - part.height;
    return part;
}

void Image::AddSlices(UIMesh& mesh, const Rect& whole, const Rect& shown) const {
    const Vector4 border = m_Sprite->Border();
    // Where the corners do not fit they shrink alike both ways, so that round stays round.
    float scale = UnitsPerPixel(*m_Sprite);
    // Borders of 20 and 20 in a width of 30 bring a scale of 1 down to 0.75, so the two corners
    // just meet and the middle column is empty.
    if (border.x + border.z > 0)
        scale = std::min(scale, whole.width / (border.x + border.z));
    if (border.y + border.w > 0)
        scale = std::min(scale, whole.height / (border.y + border.w));

    const Rect uv = m_Sprite->UVRect();
    // Texture coordinates per sprite pixel: the border is cut from the texture at its true size,
    // even where the corners are drawn smaller.
    const Vector2 texel{uv.width / m_Sprite->GetRect().width, uv.height / m_Sprite->GetRect().height};
    const float x[] = {whole.x, whole.x + border.x * scale, whole.Max().x - border.z * scale, whole.Max().x};
    const float y[] = {whole.y, whole.y + border.y * scale, whole.Max().y - border.w * scale, whole.Max().y};
    const float u[] = {uv.x, uv.x + border.x * texel.x, uv.Max().x - border.z * texel.x, uv.Max().x};
    const float v[] = {uv.y, uv.y + border.y * texel.y, uv.Max().y - border.w * texel.y, uv.Max().y};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            AddCut(mesh, {x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]},
                   {u[column], v[row], u[column + 1] - u[column], v[row + 1] - v[row]}, shown, GetColor());
        }
    }
}

void Image::AddSector(UIMesh& mesh, const Rect& whole, const Rect& uv) const {
    const auto add = [&](float x, float y) {
        mesh.AddVertex({whole.x + whole.width * x, whole.y + whole.height * y}, GetColor(),
                       {uv.x + uv.width * x, uv.y + uv.height * y});
    };
    // Sends a ray from the centre, 0 turns pointing up, and stretches it until its longer side is
    // 0.5, which lands on the edge of the unit box. An eighth of a turn clockwise gives (0.71,
    // 0.71), stretched to the corner (1, 1).
    const auto addOnEdge = [&](float turns) {
        const float angle = turns * 2 * PI;
        const Vector2 ray{m_FillMethod == FillMethod::Clockwise ? std::sin(angle) : -std::sin(angle), std::cos(angle)};
        const float reach = 0.5f / std::max(std::abs(ray.x), std::abs(ray.y));
        add(0.5f + ray.x * reach, 0.5f + ray.y * reach);
    };
    add(0.5f, 0.5f);
    addOnEdge(0);
    // In the unit box the corners lie at odd eighths of a turn, whatever the rectangle's shape.
    // Those already passed need a vertex, or the fan would cut them off: a fill of 0.5 adds two,
    // which makes five vertices and three triangles.
    for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
        if (corner < m_Fill)
            addOnEdge(corner);
    }
    addOnEdge(m_Fill);
    // The fan counts vertices from 0, the centre, so the mesh must be empty when this method
    // starts.
    for (int i = 2; i < static_cast<int>(mesh.vertices.size()); ++i)
        mesh.AddTriangle(0, i - 1, i);
}
