#include "character/view/SelectedCharaInfoModelArea.h"

#include "character/runtime/CharacterAnim.h"
#include "character/runtime/CharacterHandler.h"
#include "character/runtime/CharacterMenu.h"
#include "engine/core/shading/CorvelShaderUtility.h"
#include "platform/render/Shader.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "system/GameSystem.h"
#include "ui/framework/UIDefine.h"

FIELDS(SelectedCharaInfoModelArea, m_CharaParent, m_UICanvas, m_CharaFrameImage, m_CharaFrameMaskImage, m_BGImage,
       m_RarityFrameTexture, m_NoImage);
METHODS(SelectedCharaInfoModelArea, OnPushButton);

namespace {

using CharacterDefine::eDir;

/// The model stands this far in front of its stage. Not 200: the screen's camera is 100 in front of the canvas and
/// draws nothing behind it, so the model would vanish.
constexpr float MODEL_DEPTH = -50;

} // namespace

void SelectedCharaInfoModelArea::Setup() {
    SelectedCharaInfoCharacterViewBase::Setup();
    if (m_CharaFrameImage && !m_LayoutFrameSprite) {
        m_LayoutFrameSprite = m_CharaFrameImage->GetSprite();
    }
    if (m_CharaFrameMaskImage && !m_CharaFrameMaskImage->GetMaterial()) {
        const auto mask = MakeRef<Material>(ShaderName::STENCIL_MASK);
        mask->SetInt("_Stencil", MASK_STENCIL);
        m_CharaFrameMaskImage->SetMaterial(mask);
    }
    // The stage stays hidden until a character is shown on it.
    ShowFrame(false);
}

void SelectedCharaInfoModelArea::Destroy() {
    SelectedCharaInfoCharacterViewBase::Destroy();
    m_RarityFrameTexture.clear();
    for (const Handle<Image>& image : {m_CharaFrameMaskImage, m_CharaFrameImage}) {
        if (image) {
            image->SetSprite(nullptr);
        }
    }
    m_FrameImageSprite = nullptr;
    m_LayoutFrameSprite = nullptr;
    for (const Handle<Image>& image : m_BGImage) {
        if (image) {
            image->SetSprite(nullptr);
        }
    }
}

void SelectedCharaInfoModelArea::RequestLoad(int charaID, int weaponID, eState toStateAutomaticallyAdvance,
                                             Callback<> callback) {
    if (!CanLoad()) {
        return;
    }
    if (m_NoImage) {
        m_NoImage->GetNode()->SetActive(false);
    }
    ReleaseModel();
    // It stands apart until it is shown, and keeps the facing that the player last turned the stage to. No character
    // makes no model: once played in, the stage shows its no-image picture, as for a model that failed to load.
    if (charaID >= 0) {
        m_CharaHandl = GameSystem::Inst()->PrepareCharaHndlForMenu(charaID, nullptr);
    }
    SelectedCharaInfoCharacterViewBase::RequestLoad(charaID, weaponID, toStateAutomaticallyAdvance,
                                                    std::move(callback));
}

bool SelectedCharaInfoModelArea::IsPreparing() const {
    return m_CharaHandl && m_CharaHandl->IsPreparing();
}

bool SelectedCharaInfoModelArea::HasModel() const {
    return m_CharaHandl && m_CharaHandl->IsDonePreparePerfect() && m_CharaHandl->CharaAnim();
}

void SelectedCharaInfoModelArea::OnBeginIn() {
    m_IsFramed = ShowFrame(true);
    PlaceModel();
}

void SelectedCharaInfoModelArea::ManualUpdateInternal() {
    SelectedCharaInfoCharacterViewBase::ManualUpdateInternal();
    if (m_IsPlacePending && !IsPreparing()) {
        PlaceModel();
    }
}

bool SelectedCharaInfoModelArea::ShowFrame(bool isShown) {
    if (isShown) {
        const Ref<Texture> texture = RarityFrame();
        if (!texture) {
            return false;
        }
        m_FrameImageSprite = MakeRef<Sprite>(texture, m_LayoutFrameSprite->GetRect(), Vector2(0, 0));
        m_CharaFrameImage->SetSprite(m_FrameImageSprite);
    }
    if (m_CharaFrameImage) {
        m_CharaFrameImage->SetEnabled(isShown);
    }
    if (m_CharaFrameMaskImage) {
        m_CharaFrameMaskImage->SetEnabled(isShown && m_CharaFrameMaskImage->GetSprite());
    }
    for (const Handle<Image>& image : m_BGImage) {
        if (image) {
            image->SetEnabled(isShown);
        }
    }
    return isShown;
}

Ref<Texture> SelectedCharaInfoModelArea::RarityFrame() const {
    if (!m_CharaFrameImage || !m_LayoutFrameSprite || !m_CharaHandl || !m_CharaHandl->CharaParam()) {
        return nullptr;
    }
    const int rarity = ToInt(m_CharaHandl->CharaParam()->RareType());
    return HasIndex(m_RarityFrameTexture, rarity) ? m_RarityFrameTexture[rarity] : nullptr;
}

void SelectedCharaInfoModelArea::PlaceModel() {
    const bool hasModel = HasModel();
    // Played in while it loads, it takes its place once it has loaded: its size and its materials come with its parts.
    m_IsPlacePending = !hasModel && IsPreparing();
    if (m_NoImage) {
        // A model whose bundles are missing stands as the blank picture.
        m_NoImage->GetNode()->SetActive(!hasModel && !m_IsPlacePending && GetState() != eState::Wait);
    }
    if (!hasModel) {
        return;
    }
    const Handle<Node> model = m_CharaHandl->GetNode();
    model->SetParent(m_CharaParent, Keep::Local);
    model->SetLocalPosition({0, 0, MODEL_DEPTH});
    m_CharaHandl->ResetScale();
    model->SetLocalScale(model->LocalScale() * MODEL_SCALE);
    model->SetLayerRecursively(m_CharaParent->Layer());
    m_CharaHandl->CharaAnim()->SetSortingOrder(ModelSortingOrder());
    // With its clip: every menu model begins in its left idle, and a kept facing of right would leave it looking
    // left, so that the next tap would seem to do nothing.
    m_CharaHandl->CharaAnim()->ChangeDir(m_NowDir, true);
    m_CharaHandl->SetEnableRender(true);
    // Without its mask the stencil holds nothing, and the clip would hide the whole model.
    if (m_IsFramed) {
        SetStencilParamForResult(0);
    }
}

int SelectedCharaInfoModelArea::ModelSortingOrder() const {
    // Just above the stage's canvas, so that the model covers the stage and nothing drawn after it.
    const int canvasOrder =
        m_UICanvas ? m_UICanvas->SortingOrder() : UIDefine::SORT_ORDER[ToInt(UIDefine::eSortOrderTypeID::UI)];
    return canvasOrder + 1;
}

void SelectedCharaInfoModelArea::SetStencilParamForResult(int idx) {
    if (!m_CharaHandl || !m_CharaHandl->CharaAnim()) {
        return;
    }
    const auto reference = static_cast<uint8_t>(MASK_STENCIL - std::clamp(idx, 0, MASK_STENCIL));
    for (const Ref<Material>& material : m_CharaHandl->CharaAnim()->GetMaterials()) {
        if (!material) {
            continue;
        }
        CorvelShaderUtility::SetStencilID(*material, reference);
        CorvelShaderUtility::SetStencilCompare(*material, CompareFunc::Equal);
        CorvelShaderUtility::SetStencilOp(*material, StencilOp::Keep);
        CorvelShaderUtility::SetOutlineStencilID(*material, reference);
        CorvelShaderUtility::SetOutlineStencilCompare(*material, CompareFunc::Equal);
        CorvelShaderUtility::SetOutlineStencilOp(*material, StencilOp::Keep);
    }
}

void SelectedCharaInfoModelArea::OnPushButton() {
    if (!HasModel()) {
        return;
    }
    m_NowDir = m_NowDir == eDir::L ? eDir::R : eDir::L;
    m_CharaHandl->CharaAnim()->ChangeDir(m_NowDir, false);
    if (m_CharaHandl->CharaMenu()) {
        m_CharaHandl->CharaMenu()->RequestIdleMode(0, 0);
    }
}

void SelectedCharaInfoModelArea::FinishWait() {
    if (GetState() != eState::Out) {
        return;
    }
    ShowFrame(false);
    // Off the screen at once, as the model itself goes only at the end of the frame; turned off before it is given
    // up, while the game still holds it as its menu model: once given up, the game holds none to turn off.
    GameSystem::Inst()->SuspendCharaHndlForMenu();
    ReleaseModel();
    // Back to Wait, not to Prepared as the picture views go: the model is gone, and in Prepared a play-in (the
    // controller's, or one for the same character) would bring an empty stage with the no-image picture on, as if
    // the model had failed. In Wait the area takes only a new load.
    SetState(eState::Wait);
}

void SelectedCharaInfoModelArea::ReleaseModel() {
    m_IsPlacePending = false;
    if (!m_CharaHandl) {
        return;
    }
    GameSystem& game = *GameSystem::Inst();
    // The one menu model is this area's, unless a later one replaced it and so destroyed this one already.
    if (game.CharaHndlForMenu() == m_CharaHandl) {
        game.DestroyCharaHndlForMenu();
    }
    m_CharaHandl = nullptr;
}
