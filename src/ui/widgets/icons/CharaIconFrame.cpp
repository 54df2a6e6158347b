/*
 * Fills the frame over a character's icon from a bare character ID, an owned character or a
 * support record. Applying one replaces the source kept in m_CharaMngID and m_SupportData, and the
 * status line reads its numbers back from that source, so its type can change without applying the
 * character again. Growth marks and the shine follow the levels passed in. Update then keeps the
 * frame at its owner's width and lets the two marks take turns.
 */
#include "ui/widgets/icons/CharaIconFrame.h"

#include "character/CharacterParamCalculator.h"
#include "character/tables/ArousalLevelsDB.h"
#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserSupportData.h"
#include "platform/render/Sprite.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "ui/widgets/OptionalPart.h"
#include "ui/widgets/details/ItemDropExtDisplay.h"
#include "ui/widgets/marks/GrowthMarks.h"
#include "ui/widgets/marks/KindIcons.h"
#include "ui/widgets/marks/ReflectFrameImage.h"

FIELDS(CharaIconFrame, m_FrameImage, m_Reflection, m_FrameSprites, m_ElementIcon, m_ClassIcon, m_LBIcon, m_ArousalIcon,
       m_StatusObj, m_StatusTitle, m_DetailText, m_DropDisp, m_SwitchIconTarget, m_DetailType, m_NewObj);
REQUIRED(CharaIconFrame, m_FrameImage, m_ElementIcon, m_ClassIcon, m_LBIcon, m_ArousalIcon, m_StatusObj, m_StatusTitle,
         m_DetailText, m_NewObj);
ENUM(CharaIconFrame::eDetailType, None, Lv, HP, Atk, Mgc, Def, MDef, Spd, Cost, FriendShip);

namespace {

/// The width of the icon that the template is drawn for.
constexpr float TEMPLATE_WIDTH = 128;
// These are positions in m_SwitchIconTarget, so the template must list the limit-break group first
// and the arousal group second.
constexpr int LIMIT_BREAK_MARK = 0;
constexpr int AROUSAL_MARK = 1;

const CharacterListDB_Param& Card(int charaID) {
    return CharacterListDB_Ext::GetParam(DatabaseManager::Current().CharaListDB(), charaID);
}

bool IsArousalMax(eRare rarity, int level) {
    return ArousalLevelsDB_Ext::IsMax(DatabaseManager::Current().GetArousalLevelsDB(), rarity, level);
}

/// A lent character fights under the player's own orb.
OutputCharaParam CalcSupportStats(const UserSupportData& support) {
    // With no orb equipped the calculator gets ID -1 and level 1.
    const Ref<UserMasterOrbData> orb = UserDataManager::Current().GetEquipUserMasterOrbData();
    return CharacterParamCalculator()
        .SetCharaID(support.CharaID())
        .SetCharaLv(support.Lv())
        .SetCharaExp(support.Exp())
        .SetWeaponID(support.WeaponID())
        .SetWeaponLv(support.WeaponLv())
        .SetArousalLv(support.ArousalLv())
        .SetAbilityEquipItemIDs(support.AbilityEquipItemIDs())
        .SetFriendship(support.FriendShip())
        .SetOrbID(orb ? orb->OrbID() : -1)
        .SetOrbLv(orb ? orb->Lv() : 1)
        .Calc(eCharaParamCalc::All);
}

} // namespace

void CharaIconFrame::ApplyCharaParam(int charaID) {
    // The frame sprite, element and class depend on the character ID alone, so they are redone
    // only when it changes. What follows runs on every call.
    if (std::exchange(m_CharaID, charaID) != charaID) {
        const CharacterListDB_Param& card = Card(charaID);
        // The sprite list needs an entry for each rarity in use, because at() throws past the end.
        m_FrameImage->SetSprite(m_FrameSprites.at(ToInt(card.m_Rare)));
        m_ElementIcon->Apply(card.m_Element);
        m_ClassIcon->Apply(card.m_Class);
    }
    RefreshDropItem();
    // Marks of the previous card must not carry over. The callers set both flags again after this,
    // and until then the limit-break group holds full alpha.
    m_ExistLimitBreak = m_ExistArousal = false;
    ShowMark(LIMIT_BREAK_MARK, 1);
}

void CharaIconFrame::ApplyCharaID(int charaID, bool showUserCharaParam) {
    m_SupportData = {};
    m_CharaMngID = -1;
    ApplyCharaParam(charaID);
    // Each force flag is true while the last level given to SetLimitBreak or SetArousal was 1 or
    // more.
    m_ExistLimitBreak = showUserCharaParam || forceActive;
    m_ExistArousal = showUserCharaParam || forceActiveArousal;
    OptionalPart::Show(m_LBIcon, m_ExistLimitBreak);
    OptionalPart::Show(m_ArousalIcon, m_ExistArousal);
    if (showUserCharaParam) {
        m_LBIcon->SetValue(0);
        m_ArousalIcon->Apply(-1, false);
        m_StatusObj->SetActive(true);
        // Both sources were cleared above, so DetailValues would find nothing. Level 1 is
        // therefore written directly, without going through ChangeDetailText.
        m_StatusTitle->Apply(IconStatusTitle::eType::Lv);
        SetDetailText("1");
    } else {
        // This also stores None as the detail type, so a later ApplyGrowth keeps the status line
        // hidden until ChangeDetailText is given another type.
        ChangeDetailText(eDetailType::None);
    }
    SetNew(false);
}

void CharaIconFrame::ApplyCharaMngID(int64_t charaMngID) {
    const Ref<UserCharacterData> chara = UserDataManager::Current().GetUserCharaData(charaMngID);
    if (!chara) {
        return;
    }
    const CharacterParam& param = *chara->Param();
    // The new source has to be in place before ApplyGrowth, which ends by refreshing the status
    // line from it.
    m_SupportData = {};
    m_CharaMngID = charaMngID;
    ApplyCharaParam(param.CharaID());
    ApplyGrowth(param.LimitBreak(), param.RareType(), param.ArousalLv());
    SetNew(chara->IsNew());
}

void CharaIconFrame::ApplySupport(const Ref<UserSupportData>& supportData) {
    ApplyCharaID(supportData->CharaID(), false);
    // ApplyCharaID clears m_SupportData, so the record can only be stored after that call.
    m_SupportData = supportData;
    ApplyGrowth(supportData->LimitBreak(), Card(m_CharaID).m_Rare, supportData->ArousalLv());
}

void CharaIconFrame::ApplyGrowth(int limitBreak, eRare rarity, int arousalLevel) {
    SetLimitBreak(limitBreak);
    SetArousal(rarity, arousalLevel);
    SetReflection(rarity, arousalLevel);
    // Passing the current type back in keeps the chosen kind of detail but rereads its value for
    // the new card.
    ChangeDetailText(m_DetailType);
}

void CharaIconFrame::SetLimitBreak(int lb) {
    // Anything below 1 hides the mark, so 0 and -1 both switch it off.
    forceActive = m_ExistLimitBreak = lb >= 1;
    OptionalPart::Show(m_LBIcon, m_ExistLimitBreak);
    m_LBIcon->SetValue(lb);
}

void CharaIconFrame::SetArousal(eRare rarity, int arousalLevel) {
    forceActiveArousal = m_ExistArousal = arousalLevel >= 1;
    OptionalPart::Show(m_ArousalIcon, m_ExistArousal);
    // At level 0 or below the icon is only hidden and keeps its last picture.
    if (m_ExistArousal) {
        m_ArousalIcon->Apply(arousalLevel, IsArousalMax(rarity, arousalLevel));
    }
}

void CharaIconFrame::SetReflection(eRare rarity, int arousalLevel) {
    // The shine is not a required field, so a template may leave it out.
    if (m_Reflection) {
        m_Reflection->Activate(IsArousalMax(rarity, arousalLevel));
    }
}

void CharaIconFrame::SetNew(bool flg) {
    m_NewObj->SetActive(flg);
}

void CharaIconFrame::ChangeDetailText(eDetailType detailType) {
    m_DetailType = detailType;
    const auto values = detailType == eDetailType::None ? std::nullopt : DetailValues();
    m_StatusObj->SetActive(values.has_value());
    // Values start at Lv, so the index is one less than the enumerator: Atk is 3 and Lv is 1,
    // which gives 2, the third entry. IconStatusTitle::eType must keep the same order, as the
    // index is cast to it. None gives -1, but has no values to index.
    const int index = ToInt(detailType) - ToInt(eDetailType::Lv);
    if (values && HasIndex(*values, index)) {
        m_StatusTitle->Apply(static_cast<IconStatusTitle::eType>(index));
        SetDetailText(ToText((*values)[index]));
    }
}

std::optional<std::array<int, 9>> CharaIconFrame::DetailValues() const {
    if (m_SupportData) {
        // The record holds levels and IDs rather than finished stats, so they are calculated on
        // each call, with the orb equipped at that moment.
        const OutputCharaParam stats = CalcSupportStats(*m_SupportData);
        return {{m_SupportData->Lv(), stats.Hp(), stats.Atk(), stats.Mgc(), stats.Def(), stats.MDef(), stats.Spd(),
                 m_SupportData->Cost(), m_SupportData->FriendShip()}};
    }
    const UserDataManager& player = UserDataManager::Current();
    const Ref<UserCharacterData> chara = m_CharaMngID == -1 ? nullptr : player.GetUserCharaData(m_CharaMngID);
    if (!chara) {
        return std::nullopt;
    }
    const CharacterParam& param = *chara->Param();
    // Friendship is kept per named person, not per card, and counts as 0 when there is no record
    // of that person.
    const Ref<UserNamedData> person = player.GetUserNamedData(param.NamedType());
    return {{param.Lv(), param.Hp(), param.Atk(), param.Mgc(), param.Def(), param.MDef(), param.Spd(), param.Cost(),
             person ? person->FriendShip() : 0}};
}

void CharaIconFrame::SetDetailText(std::string_view text) {
    m_DetailText->SetText(text);
}

void CharaIconFrame::SetDispDropItem(bool flg, eEventQuestDropExtPlusType plusType) {
    // Only a changed setting refreshes here. A changed character reaches the drop display through
    // ApplyCharaParam.
    if (flg != m_DispDropItem || plusType != m_PlusType) {
        m_DispDropItem = flg;
        m_PlusType = plusType;
        RefreshDropItem();
    }
}

void CharaIconFrame::RefreshDropItem() {
    if (!m_DropDisp) {
        return;
    }
    if (m_DispDropItem) {
        m_DropDisp->GetNode()->SetActive(true);
        m_DropDisp->SetFromCharaID(m_CharaID, m_PlusType);
    } else {
        m_DropDisp->Clear();
    }
}

void CharaIconFrame::SetOwnerIcon(const Handle<Node>& owner) {
    m_OwnerRect = owner;
    // Scales at once instead of waiting for the next Update.
    FixScale();
}

void CharaIconFrame::Update() {
    FixScale();
    CycleMarks();
}

void CharaIconFrame::FixScale() {
    // A width of 0 would shrink the frame to nothing, so the old scale stays and Update tries
    // again next time.
    if (!m_OwnerRect || m_OwnerRect->Size().x <= 0) {
        return;
    }
    // An owner 96 wide gives 96 / 128 = 0.75 on all axes.
    const Vector3 scale = Vector3::One() * (m_OwnerRect->Size().x / TEMPLATE_WIDTH);
    if (scale != GetNode()->LocalScale()) {
        GetNode()->SetLocalScale(scale);
    }
}

void CharaIconFrame::CycleMarks() {
    const int count = Count(m_SwitchIconTarget);
    // A limit break without arousal holds the first mark still. Only when both exist does the fade
    // cycle pick the mark and its alpha. With neither, the alphas stay as they were.
    if (count < 2 || (m_ExistLimitBreak && !m_ExistArousal)) {
        ShowMark(LIMIT_BREAK_MARK, 1);
    } else if (m_ExistLimitBreak) {
        const FadeCycle now = FadeCycle::Now(count);
        ShowMark(now.m_Idx, now.Alpha());
    } else if (m_ExistArousal) {
        ShowMark(AROUSAL_MARK, 1);
    }
}

void CharaIconFrame::ShowMark(int index, float alpha) {
    for (int i = 0; i < Count(m_SwitchIconTarget); ++i) {
        // Every other group goes to 0, so two marks never overlap.
        m_SwitchIconTarget[i]->SetAlpha(i == index ? alpha : 0);
    }
}
