#include "character/view/SelectedCharaInfoPictureViews.h"

#include "character/tables/ArousalLevelsDB.h"
#include "character/tables/CharacterIllustOffsetDB.h"
#include "data/master/DatabaseManager.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/widgets/icons/CharaIconWithFrame.h"
#include "ui/widgets/marks/ReflectFrameImage.h"
#include "ui/widgets/pictures/ASyncImageAdapter.h"

FIELDS(SelectedCharaInfoCharacterViewASyncImage, m_AnimPlayer);
FIELDS(SelectedCharaInfoCharacterIllust, m_CharacterIllust, m_Reflection);
FIELDS(SelectedCharaInfoCharacterBattlePartyIllust);
FIELDS(SelectedCharaInfoCharacterBustImage, m_BustImage);
FIELDS(SelectedCharaInfoCharacterIcon, m_CharacterIconCloner, m_CharacterIcon);

namespace {

bool IsLastArousal(eRare rarity, int arousalLevel) {
    return ArousalLevelsDB_Ext::IsMax(DatabaseManager::Current().GetArousalLevelsDB(), rarity, arousalLevel);
}

} // namespace

void SelectedCharaInfoCharacterViewASyncImage::Setup() {
    SelectedCharaInfoCharacterViewBase::Setup();
    // Set up again, it keeps the adapter it made: the picture behind it is the same one.
    if (!m_ASyncImage) {
        m_ASyncImage = CreateASyncImageAdapter();
    }
}

void SelectedCharaInfoCharacterViewASyncImage::Destroy() {
    SelectedCharaInfoCharacterViewBase::Destroy();
    if (m_ASyncImage) {
        m_ASyncImage->Destroy();
    }
}

void SelectedCharaInfoCharacterViewASyncImage::RequestLoad(int charaID, int weaponID,
                                                           eState toStateAutomaticallyAdvance, Callback<> callback) {
    if (!CanLoad()) {
        return;
    }
    // The picture's player is looked for again when it next plays in.
    m_AnimPlayer = nullptr;
    if (m_ASyncImage) {
        m_ASyncImage->Apply(charaID, weaponID);
    }
    SelectedCharaInfoCharacterViewBase::RequestLoad(charaID, weaponID, toStateAutomaticallyAdvance,
                                                    std::move(callback));
}

bool SelectedCharaInfoCharacterViewASyncImage::IsPreparing() const {
    // A picture that cannot be read arrives as a blank one, loaded like any other: it holds no view in Prepare.
    return m_ASyncImage && !m_ASyncImage->IsDoneLoad();
}

void SelectedCharaInfoCharacterViewASyncImage::OnBeginIn() {
    // A player taken here plays in at once: the first play-in after a load is animated like every later one.
    if (!m_AnimPlayer && m_ASyncImage) {
        m_AnimPlayer = m_ASyncImage->GetAnimUIPlayer();
    }
    if (m_AnimPlayer) {
        m_AnimPlayer->PlayIn();
    }
}

void SelectedCharaInfoCharacterViewASyncImage::OnBeginOut() {
    if (m_AnimPlayer) {
        m_AnimPlayer->PlayOut();
    }
}

bool SelectedCharaInfoCharacterViewASyncImage::IsAnimStateIn() const {
    return GetState() == eState::In && m_AnimPlayer && m_AnimPlayer->State() == AnimUIPlayer::STATE_IN;
}

bool SelectedCharaInfoCharacterViewASyncImage::IsAnimStateOut() const {
    return GetState() == eState::Out && m_AnimPlayer && m_AnimPlayer->State() == AnimUIPlayer::STATE_OUT;
}

int SelectedCharaInfoCharacterViewASyncImage::GetAnimState() const {
    return m_AnimPlayer ? m_AnimPlayer->State() : -1;
}

Ref<ASyncImageAdapter> SelectedCharaInfoCharacterIllust::CreateASyncImageAdapter() {
    return MakeRef<CharaIllustAdapter>(m_CharacterIllust, m_CharacterIllustType);
}

void SelectedCharaInfoCharacterIllust::SetReflection(eRare rarity, int arousalLevel) {
    if (m_Reflection) {
        m_Reflection->Activate(IsLastArousal(rarity, arousalLevel));
    }
}

void SelectedCharaInfoCharacterIllust::Replace(int charaID) {
    // What is shown now is this character, with no weapon: a later play-in for the character shown before loads it
    // again, rather than playing in this picture in its place.
    m_CharaID = charaID;
    m_WeaponID = -1;
    if (GetASyncImageAdapter()) {
        GetASyncImageAdapter()->Apply(charaID, -1);
    }
}

void SelectedCharaInfoCharacterBattlePartyIllust::Setup() {
    m_CharacterIllustType = CharaIllust::eCharaIllustType::Edit;
    SelectedCharaInfoCharacterIllust::Setup();
}

Ref<ASyncImageAdapter> SelectedCharaInfoCharacterBustImage::CreateASyncImageAdapter() {
    return MakeRef<BustImageAdapter>(m_BustImage);
}

void SelectedCharaInfoCharacterBustImage::RequestLoad(int charaID, int weaponID, eState toStateAutomaticallyAdvance,
                                                      Callback<> callback) {
    if (!CanLoad()) {
        return;
    }
    SelectedCharaInfoCharacterViewASyncImage::RequestLoad(charaID, weaponID, toStateAutomaticallyAdvance,
                                                          std::move(callback));
    if (!m_BustImage) {
        return;
    }
    // Each card's bust is fitted from the layout's place and size, never from the last card's.
    Node& picture = *m_BustImage->GetNode();
    if (!m_BasePosition) {
        m_BasePosition = picture.LocalPosition();
        m_BaseScale = picture.LocalScale().x;
    }
    const CharacterIllustOffsetDB_Param& offset =
        CharacterIllustOffsetDB_Ext::GetParam(DatabaseManager::Current().CharaIllustOffsetDB(), charaID);
    const float scale = m_BaseScale * offset.m_BustSupportScl;
    picture.SetLocalScale({scale, scale, scale});
    picture.SetLocalPosition({m_BasePosition->x - offset.m_BustSupportX * scale,
                              m_BasePosition->y - offset.m_BustSupportY * scale, m_BasePosition->z});
}

void SelectedCharaInfoCharacterIcon::Setup() {
    // The icon is cloned once and kept when the view is set up again, face and marks with it, so that its adapter
    // goes on driving the icon on show; a cloner without a template has nothing to clone.
    if (m_CharacterIconCloner && !m_CharacterIcon && m_CharacterIconCloner->IsExistTemplate()) {
        m_CharacterIconCloner->Setup();
        m_CharacterIcon = m_CharacterIconCloner->GetInst<CharaIconWithFrame>();
    }
    SelectedCharaInfoCharacterViewASyncImage::Setup();
}

Ref<ASyncImageAdapter> SelectedCharaInfoCharacterIcon::CreateASyncImageAdapter() {
    return MakeRef<CharaIconWithFrameAdapter>(m_CharacterIcon);
}

void SelectedCharaInfoCharacterIcon::SetLimitBreak(int lb) {
    if (m_CharacterIcon) {
        m_CharacterIcon->SetLimitBreak(lb);
    }
}

void SelectedCharaInfoCharacterIcon::SetArousal(eRare rarity, int arousalLevel) {
    if (m_CharacterIcon) {
        m_CharacterIcon->SetArousal(rarity, arousalLevel);
    }
}

void SelectedCharaInfoCharacterIcon::SetReflection(eRare rarity, int arousalLevel) {
    if (m_CharacterIcon) {
        m_CharacterIcon->SetReflection(rarity, arousalLevel);
    }
}
