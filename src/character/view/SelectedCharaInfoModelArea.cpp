#include "character/view/SelectedCharaInfoModelArea.h"

#include "character/runtime/CharacterAnim.h"
#include "character/runtime/CharacterHandler.h"
#include "platform/ui/Image.h"
#include "system/GameSystem.h"

FIELDS(SelectedCharaInfoModelArea, m_CharaParent, m_NoImage);
METHODS(SelectedCharaInfoModelArea, OnPushButton);

namespace {

using CharacterDefine::eDir;

/// Above the pictures of a screen over the overlay background, and below the header.
constexpr int MODEL_SORTING_ORDER = 450;

} // namespace

void SelectedCharaInfoModelArea::Destroy() {
    SelectedCharaInfoCharacterViewBase::Destroy();
    ReleaseModel();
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
    // A new model faces left, as every menu model begins.
    m_NowDir = eDir::L;
    if (charaID >= 0) {
        m_CharaHandl = GameSystem::Inst()->PrepareCharaHndlForMenu(charaID, m_CharaParent);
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

void SelectedCharaInfoModelArea::PlaceModel() {
    const bool hasModel = HasModel();
    if (m_NoImage) {
        // A model whose bundles are missing stands as the blank picture.
        m_NoImage->GetNode()->SetActive(!hasModel && GetState() != eState::Wait);
    }
    if (!hasModel) {
        return;
    }
    const Handle<Node> model = m_CharaHandl->GetNode();
    model->SetParent(m_CharaParent, Keep::Local);
    model->SetLocalPosition({0, 0, -50});
    model->SetLocalScale(Vector3(MODEL_SCALE, MODEL_SCALE, MODEL_SCALE) * m_CharaHandl->DispScale());
    model->SetLayerRecursively(m_CharaParent->Layer());
    m_CharaHandl->CharaAnim()->SetSortingOrder(MODEL_SORTING_ORDER);
    m_CharaHandl->CharaAnim()->ChangeDir(m_NowDir, true);
    m_CharaHandl->SetEnableRender(true);
}

void SelectedCharaInfoModelArea::OnPushButton() {
    if (!HasModel() || GetState() != eState::Idle) {
        return;
    }
    m_NowDir = m_NowDir == eDir::L ? eDir::R : eDir::L;
    m_CharaHandl->CharaAnim()->ChangeDir(m_NowDir, true);
}

void SelectedCharaInfoModelArea::FinishWait() {
    ReleaseModel();
    SetState(eState::Wait);
}

void SelectedCharaInfoModelArea::ReleaseModel() {
    if (!m_CharaHandl) {
        return;
    }
    GameSystem& game = *GameSystem::Inst();
    // Another screen may have taken the one menu model meanwhile.
    if (game.CharaHndlForMenu() == m_CharaHandl) {
        game.DestroyCharaHndlForMenu();
    }
    m_CharaHandl = nullptr;
}
