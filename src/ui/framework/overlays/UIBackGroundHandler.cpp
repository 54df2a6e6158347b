/*
 * Loads one background picture, fades it in and out on a canvas of its own, and then goes back to
 * the manager that lent it. Open requests the sprite and sets m_Step to Load. From there Update
 * moves the steps on: FadeIn or straight to Idle, and after Close either FadeOut or an immediate
 * Destroy. Once a picture has fully appeared, the owner's Flush clears those it replaces. Destroy
 * is the common end, which releases the sprite and calls the owner's Sink. Setup must come first,
 * as it supplies the owner and the default camera.
 */
#include "ui/framework/overlays/UIBackGroundHandler.h"

#include "assets/sprites/SpriteManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "system/GameSystem.h"

FIELDS(UIBackGroundHandler, m_Canvas, m_Image);

namespace {

constexpr float UPRIGHT_DEGREES = 90;
constexpr float UPRIGHT_SCALE = 1.25f;

// anchorY is a height on the parent and pivotY the height on the picture that is laid on it, both
// from 0 at the bottom to 1 at the top. With {0, 0.13f}, a picture 1000 units high has its lowest
// 130 units below the parent's bottom edge.
struct Placement {
    float anchorY;
    float pivotY;
};
/// By eAnchor.
constexpr std::array<Placement, 3> PLACEMENTS{{{0, 0.13f}, {0.5f, 0.5f}, {1, 0.87f}}};

} // namespace

void UIBackGroundHandler::Setup(const Handle<UIBackGroundManager>& owner, const Handle<Camera>& camera) {
    m_Image->SetEnabled(false);
    GetNode()->SetActive(false);
    m_Step = eStep::Hide;
    m_IsDonePrepare = false;
    m_Owner = owner;
    m_DefaultCamera = camera;
    SetRenderMode(CanvasMode::Camera);
    SetCamera(camera);
}

void UIBackGroundHandler::Open(eBGResourceType bgResType, const std::string& filename, bool fade,
                               UIDefine::eSortOrderTypeID sortorderID) {
    const auto& game = GameSystem::Inst();
    if (!game || !game->IsAvailable()) {
        return;
    }
    // The manager has already listed this handler as active, but m_IsActive is still false, so
    // this only resets it and does not Sink it again.
    Destroy();
    SetCamera(m_DefaultCamera);
    m_BGResourceType = bgResType;
    m_FileName = filename;
    m_Fade = fade;
    SpriteManager& sprites = *game->SpriteMng();
    m_SpriteHandler = bgResType == eBGResourceType::BackGround ? sprites.LoadAsyncBackGround(filename)
                                                               : sprites.LoadAsyncADVBackGround(filename);
    GetNode()->SetActive(true);
    m_Step = eStep::Load;
    m_IsDonePrepare = false;
    SetRenderMode(CanvasMode::Camera);
    SetSortOrder(sortorderID, 0);
    m_IsActive = true;
}

void UIBackGroundHandler::Close() {
    // A hidden one gets no frames in which to fade.
    if (m_IsDonePrepare && m_Fade && GetNode()->IsActiveSelf()) {
        m_Step = eStep::FadeOut;
    } else {
        Destroy();
    }
}

void UIBackGroundHandler::Destroy() {
    m_Step = eStep::Hide;
    RotateVertical(false);
    if (m_SpriteHandler) {
        GameSystem::Inst()->SpriteMng()->Unload(std::exchange(m_SpriteHandler, {}));
    }
    m_BGResourceType = eBGResourceType::BackGround;
    m_FileName.clear();
    m_Image->SetSprite(nullptr);
    m_Image->SetEnabled(false);
    GetNode()->SetActive(false);
    // The exchange lets a repeated Destroy return the handler once. m_BGOrderID is kept, because
    // Sink reads it to find the layer.
    if (std::exchange(m_IsActive, false)) {
        m_Owner->Sink(this);
    }
    m_RetryOnError = false;
}

bool UIBackGroundHandler::IsAvailable() const {
    // A picture that is on the image stays there, even if the sprite cache lets go of it.
    if (!m_SpriteHandler || m_IsDonePrepare) {
        return true;
    }
    return m_SpriteHandler->IsAvailable() && !(m_RetryOnError && m_SpriteHandler->IsDummySprite());
}

void UIBackGroundHandler::Update() {
    // Load is set only after Open has requested a sprite, and Destroy resets both, so the handler
    // is not tested here.
    if (m_Step == eStep::Load && m_SpriteHandler->IsAvailable()) {
        OnLoaded();
    } else if (m_Step == eStep::FadeIn && FadeTowards(1)) {
        // Set before Flush, which sends this very handler to FadeOut if its layer has a newer
        // picture by now. Written afterwards, Idle would undo that.
        m_Step = eStep::Idle;
        m_Owner->Flush();
    } else if (m_Step == eStep::FadeOut && FadeTowards(0)) {
        m_Owner->Flush();
        Destroy();
    }
}

void UIBackGroundHandler::OnLoaded() {
    // A picture that failed is not shown. Destroy returns the handler, and Sink empties the layer
    // if this was its current one.
    if (m_SpriteHandler->IsDummySprite()) {
        Destroy();
        return;
    }
    ApplySprite();
    m_Image->SetEnabled(true);
    m_IsDonePrepare = true;
    SetAlpha(m_Fade ? 0 : 1);
    m_Step = m_Fade ? eStep::FadeIn : eStep::Idle;
    // Comes last, since Flush also closes this handler if it has been replaced while loading, and
    // without a fade that destroys it at once.
    if (!m_Fade) {
        m_Owner->Flush();
    }
}

void UIBackGroundHandler::ApplySprite() {
    if (m_SpriteHandler && m_SpriteHandler->IsAvailable()) {
        m_Image->SetSprite(m_SpriteHandler->Obj());
    }
}

void UIBackGroundHandler::SetAlpha(float alpha) {
    Color color = m_Image->GetColor();
    color.a = alpha;
    m_Image->SetColor(color);
}

// Moves by the frame's share of FADEIN_TIME: a frame of 0.05 s gives a step of 0.25, so 0 to 1
// takes four frames. A fade out that interrupts a fade in starts from the alpha reached. The clamp
// returns `alpha` itself once it is within a step, so the exact comparison holds.
bool UIBackGroundHandler::FadeTowards(float alpha) {
    const float now = m_Image->GetColor().a;
    const float step = Time::Delta() / FADEIN_TIME;
    const float next = std::clamp(alpha, now - step, now + step);
    SetAlpha(next);
    return next == alpha;
}

void UIBackGroundHandler::SetSortOrder(UIDefine::eSortOrderTypeID sortorderID, int offset) {
    m_Canvas->SetSortingOrder(UIDefine::SORT_ORDER.at(ToInt(sortorderID)) + offset);
}

void UIBackGroundHandler::SetAnchor(eAnchor anchor) {
    if (!HasIndex(PLACEMENTS, anchor)) {
        return;
    }
    const auto [anchorY, pivotY] = PLACEMENTS[ToInt(anchor)];
    Node& picture = *m_Image->GetNode();
    picture.SetPivot({0.5f, pivotY});
    picture.SetAnchors({0, anchorY}, {1, anchorY});
    picture.SetAnchoredPosition({});
}

// Angle and scale are set outright, not added, so calling it twice with the same flag changes
// nothing.
void UIBackGroundHandler::RotateVertical(bool flag) {
    m_IsRot = flag;
    m_Image->GetNode()->SetLocalEulerAngles({0, 0, flag ? UPRIGHT_DEGREES : 0});
    m_Image->GetNode()->SetLocalScale(Vector3::One() * (flag ? UPRIGHT_SCALE : 1));
}

void UIBackGroundHandler::SetCamera(const Handle<Camera>& camera) {
    m_Canvas->SetCamera(camera);
}

void UIBackGroundHandler::SetRenderMode(CanvasMode mode) {
    m_Canvas->SetMode(mode);
}
