#pragma once

// The SoftMask family: SoftMask and SoftMaskParent.

#include "platform/scene/Component.h"

class Canvas;
class Image;
class Material;
class Sprite;
class Text;

/// Fades the image or text on its node by the alpha of another image's sprite, through a material of its own.
class SoftMask : public Component {
    COMPONENT(SoftMask, Component);

public:
    /// The shaders that masking materials use.
    static constexpr std::string_view IMAGE_SHADER = "UI/SoftMask";
    static constexpr std::string_view TEXT_SHADER = "UI/SoftMaskText";

    /// Puts a copy of `material` on the graphic.
    void ApplyMaterial(const Ref<Material>& material);
    /// Starts following the mask image.
    void Init(const Handle<Image>& image);
    /// Stops following, and gives up the copy.
    void Destroy();
    /// Also takes the copy off the image.
    void OnDestory();
    static Handle<Node> GetParentTransform(const Handle<Node>& t) { return t->Parent(); }

    const Ref<Material>& material() const { return m_mat; }
    Ref<Sprite> maskSprite() const;

private:
    friend class SoftMaskParent;

    void OnStart() override;
    void LateUpdate() override;
    /// The mask's place: for an image from 0 to 1 across it, for a text in the world.
    Rect PlaceOnImage();
    Rect PlaceOnText();

    Ref<Material> m_SoftMaskMaterial;
    Handle<Image> m_maskImage;
    /// Where the mask's alpha is below this, nothing shows.
    float m_cutOff = 0;
    Ref<Material> m_mat;
    Handle<Canvas> m_canvas;
    bool m_isText = false;
    Handle<Image> m_image;
    bool m_init = false;
};

/// Masks every image and text below it with one image. A material left unset is the standard one.
class SoftMaskParent : public Component {
    COMPONENT(SoftMaskParent, Component);

public:
    /// Reaches inactive images, but only active texts.
    void ApplyAllChildren();
    void AddChild(const Handle<Image>& image);
    void AddChild(const Handle<Text>& text);
    void RemoveChild(const Handle<SoftMask>& softMask);

private:
    void OnStart() override { ApplyAllChildren(); }
    void AddMask(Node& child, Ref<Material>& material, std::string_view standardShader);

    Ref<Material> m_SoftMaskMaterial;
    Ref<Material> m_SoftMaskMaterialText;
    /// Its own image, unless set.
    Handle<Image> m_Image;
};
