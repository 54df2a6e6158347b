/*
 * Masks images and texts by another image's alpha through material parameters. ApplyMaterial gives
 * the graphic a copy of a masking material, and LateUpdate writes the mask's place, texture and
 * atlas rectangle into that copy each frame. This needs both the copy and a mask image passed
 * through Init, which ApplyMaterial calls itself when the image is already known. SoftMaskParent
 * spreads one mask over its descendants by giving each a SoftMask.
 */
#include "ui/framework/effects/SoftMask.h"

#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Text.h"

FIELDS(SoftMask, m_SoftMaskMaterial, m_maskImage, m_cutOff);
FIELDS(SoftMaskParent, m_SoftMaskMaterial, m_SoftMaskMaterialText, m_Image);

namespace {

// The sprite's part of its texture as x, y, width and height, or the whole texture without a
// sprite.
Vector4 AtlasRect(const Ref<Sprite>& sprite) {
    const Rect uv = sprite ? sprite->UVRect() : Rect{0, 0, 1, 1};
    return {uv.x, uv.y, uv.width, uv.height};
}

Vector4 Widen(Vector2 v) {
    return {v.x, v.y, 0, 0};
}

} // namespace

void SoftMask::ApplyMaterial(const Ref<Material>& material) {
    m_image = GetComponent<Image>();
    if (m_image) {
        // A copy for each graphic, because the values written later depend on where that graphic
        // lies; in a shared material the last writer would win.
        m_mat = material->Copy();
        m_image->SetMaterial(m_mat);
    }
    if (const auto text = GetComponent<Text>()) {
        m_isText = true;
        m_mat = material->Copy();
        text->SetMaterial(m_mat);
        m_canvas = text->GetCanvas();
        if (const auto parent = GetParentTransform(GetNode())) {
            parent->GetOrAddComponent<Mask>()->SetEnabled(false);
        }
    }
    if (m_maskImage) {
        Init(m_maskImage);
    }
}

void SoftMask::Init(const Handle<Image>& image) {
    m_maskImage = image;
    m_init = true;
}

// After this, Init alone does not resume the following: LateUpdate also needs a new copy from
// ApplyMaterial.
void SoftMask::Destroy() {
    m_mat = {};
    m_init = false;
}

void SoftMask::OnDestory() {
    Destroy();
    if (m_image) {
        m_image->SetMaterial({});
    }
}

Ref<Sprite> SoftMask::maskSprite() const {
    return m_maskImage ? m_maskImage->GetSprite() : nullptr;
}

void SoftMask::OnStart() {
    // Without a material set here, nothing happens until ApplyMaterial is called from outside, as
    // SoftMaskParent does.
    if (m_SoftMaskMaterial) {
        ApplyMaterial(m_SoftMaskMaterial);
    }
}

// Runs after the frame's ordinary updates, so that a mask or graphic moved in them is followed in
// the same frame.
void SoftMask::LateUpdate() {
    if (!m_init || !m_mat || !m_maskImage) {
        return;
    }
    const Rect place = m_isText ? PlaceOnText() : PlaceOnImage();
    const Ref<Sprite> sprite = maskSprite();
    m_mat->SetVector("_Min", Widen(place.Min()));
    m_mat->SetVector("_Max", Widen(place.Max()));
    m_mat->SetTexture("_AlphaMask", sprite ? sprite->GetTexture() : nullptr);
    m_mat->SetVector("_MaskAtlasUV", AtlasRect(sprite));
    m_mat->SetFloat("_CutOff", m_cutOff);
}

Rect SoftMask::PlaceOnImage() {
    const Node& area = *m_maskImage->GetNode();
    const Vector2 content = GetNode()->Size();
    // A side of no length gives 0 rather than a division by zero.
    const Vector2 perUnit{content.x == 0 ? 0 : 1 / content.x, content.y == 0 ? 0 : 1 / content.y};
    const Vector2 center = GetNode()->InverseTransformPoint(area.Position()).XY();
    m_mat->SetVector("_AlphaUV", Widen(area.Size() * perUnit));
    m_mat->SetVector("_AtlasUV", AtlasRect(m_image->GetSprite()));

    const Vector2 middle{0.5f, 0.5f};
    // Adding the middle turns distances from the centre into a 0 to 1 range. For an image 200 wide
    // and a mask 100 wide whose centre lies 50 to the right, x runs from (50 - 50) / 200 + 0.5 =
    // 0.5 to (50 + 50) / 200 + 0.5 = 1.
    return Rect::FromCorners((center - area.Size() * 0.5f) * perUnit + middle,
                             (center + area.Size() * 0.5f) * perUnit + middle);
}

Rect SoftMask::PlaceOnText() {
    const Node& area = *m_maskImage->GetNode();
    const bool isOverlay = m_canvas && m_canvas->Mode() == CanvasMode::Overlay;
    // On an overlay canvas the places are measured in the canvas's own space, otherwise in the
    // world.
    const Matrix4 fromWorld = isOverlay ? m_canvas->GetNode()->WorldToLocal() : Matrix4();
    const auto corners = area.WorldCorners();
    const Vector2 size = isOverlay ? area.Size() : (corners[2] - corners[0]).XY();
    const Vector2 center = fromWorld.TransformPoint(area.Position()).XY() + GetNode()->Pivot();

    // The shader knows only a pixel's place in the text's rectangle; this takes it to the space of the result.
    const Matrix4 toMask = fromWorld * GetNode()->LocalToWorld();
    // The pivot is added here just as to the mask's centre, so both rectangles shift by the same
    // amount and keep their relation.
    const Vector2 origin = toMask.TransformPoint(Vector3(GetNode()->LocalRect().Min())).XY() + GetNode()->Pivot();
    // An extent is a direction and not a point, so it must not pick up the matrix's translation.
    const Vector2 extent = toMask.TransformVector(Vector3(GetNode()->Size())).XY();
    m_mat->SetVector("_TextRect", {origin.x, origin.y, extent.x, extent.y});
    return Rect::FromCorners(center - size * 0.5f, center + size * 0.5f);
}

void SoftMaskParent::ApplyAllChildren() {
    if (!m_Image) {
        m_Image = GetComponent<Image>();
    }
    if (!m_Image) {
        return;
    }
    const auto images = GetComponentsInChildren<Image>(Inactive::Include);
    // The first is its own.
    for (size_t i = 1; i < images.size(); ++i) {
        AddChild(images[i]);
    }
    for (const auto& text : GetComponentsInChildren<Text>()) {
        AddChild(text);
    }
}

void SoftMaskParent::AddChild(const Handle<Image>& image) {
    AddMask(*image->GetNode(), m_SoftMaskMaterial, SoftMask::IMAGE_SHADER);
}

void SoftMaskParent::AddChild(const Handle<Text>& text) {
    AddMask(*text->GetNode(), m_SoftMaskMaterialText, SoftMask::TEXT_SHADER);
}

void SoftMaskParent::AddMask(Node& child, Ref<Material>& material, std::string_view standardShader) {
    // The material is a reference to the parent's member: the first child to find it unset creates
    // the standard one, and later children copy that same one.
    if (!material) {
        material = MakeRef<Material>(standardShader);
    }
    const auto mask = child.GetOrAddComponent<SoftMask>();
    // Has to be set before ApplyMaterial, which starts the following only if it finds a mask
    // image.
    mask->m_maskImage = m_Image;
    mask->ApplyMaterial(material);
}

void SoftMaskParent::RemoveChild(const Handle<SoftMask>& softMask) {
    // A text gives its mask material back as an image does: it would otherwise stay clipped by a mask that no longer
    // follows it.
    if (const auto graphic = softMask->GetComponent<Graphic>()) {
        graphic->SetMaterial({});
    }
    softMask->DestroyComponent();
}
