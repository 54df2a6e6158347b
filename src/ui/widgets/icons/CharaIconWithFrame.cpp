/*
 * Joins a character's picture with a frame taken from a template cloner. The Apply methods set the
 * picture first and then hand the same character to the frame; for nobody, they leave the frame
 * alone. Growth, detail text and sorting concern the frame only, and reach it through
 * GetCharaIconFrame. FaceIcon is the plain variant, which remembers its character to skip repeated
 * work.
 */
#include "ui/widgets/icons/CharaIconWithFrame.h"

#include "character/CharacterParam.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserSupportData.h"
#include "system/GameSystem.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/widgets/filter/UISettings.h"
#include "ui/widgets/pictures/CharaPictures.h"

FIELDS(CharaIconWithFrame, m_CharaIconFrame, m_CharaIcon);
REQUIRED(CharaIconWithFrame, m_CharaIconFrame);
FIELDS(FaceIcon, m_CharaIcon);
REQUIRED(FaceIcon, m_CharaIcon);

namespace {

using eDetailType = CharaIconFrame::eDetailType;

// Finds the detail type paired with the list's current sort value. A value without a pair, such as
// one that the status line cannot show, gives Lv.
template <class SortValue>
eDetailType DetailOfSort(UISettings::eUsingType_Sort list,
                         std::initializer_list<std::pair<SortValue, eDetailType>> details) {
    // The setting is stored without its enum type, so SortValue must be the enum that belongs to
    // this list.
    const auto sort = static_cast<SortValue>(GameSystem::Inst()->GetUISettings()->GetSortParamValue(list));
    const auto found = std::ranges::find(details, sort, &std::pair<SortValue, eDetailType>::first);
    return found == details.end() ? eDetailType::Lv : found->second;
}

} // namespace

CharaIcon& CharaIconWithFrame::Icon() {
    // The lookup runs on first use and its result is kept. It is dereferenced below, so the node
    // must carry a CharaIcon when the template sets none.
    if (!m_CharaIcon) {
        m_CharaIcon = GetComponent<CharaIcon>();
    }
    return *m_CharaIcon;
}

Handle<CharaIconFrame> CharaIconWithFrame::GetCharaIconFrame() {
    const Handle<CharaIconFrame> frame = m_CharaIconFrame->GetInst<CharaIconFrame>();
    // The frame takes its scale from this node's width, so it must know its owner before anything
    // is shown in it.
    frame->SetOwnerIcon(GetNode());
    return frame;
}

void CharaIconWithFrame::ApplyCharaID(int charaID) {
    Icon().Apply(charaID);
    // With -1 the frame is not even fetched from the cloner.
    if (charaID != -1) {
        GetCharaIconFrame()->ApplyCharaID(charaID, false);
    }
}

void CharaIconWithFrame::ApplyCharaMngID(int64_t charaMngID) {
    const auto chara = charaMngID == -1 ? nullptr : UserDataManager::Current().GetUserCharaData(charaMngID);
    if (!chara) {
        Destroy();
        return;
    }
    Icon().Apply(chara->Param()->CharaID());
    GetCharaIconFrame()->ApplyCharaMngID(charaMngID);
}

void CharaIconWithFrame::ShowGrowth(const CharacterParam& param, bool isShown) {
    // A level of -1 lies below the 1 from which the limit-break and arousal marks appear, so it
    // hides them.
    SetReflection(param.RareType(), isShown ? param.ArousalLv() : -1);
    SetLimitBreak(isShown ? param.LimitBreak() : -1);
    SetArousal(param.RareType(), isShown ? param.ArousalLv() : -1);
    // The level comes from the character last applied to the frame, not from param, so apply the
    // same character before this call.
    ChangeDetailText(isShown ? CharaIconFrame::eDetailType::Lv : CharaIconFrame::eDetailType::None);
}

void CharaIconWithFrame::ApplySupport(const Ref<UserSupportData>& supportData) {
    if (!supportData) {
        Destroy();
        return;
    }
    Icon().Apply(supportData->CharaID());
    GetCharaIconFrame()->ApplySupport(supportData);
}

void CharaIconWithFrame::Destroy() {
    Icon().Destroy();
}

void CharaIconWithFrame::ChangeDetailTextToCharaListSort() {
    using enum UISettings::eSortValue_Chara;
    // The sort setting is read once, now. After the player changes the sorting, this has to be
    // called again.
    ChangeDetailText(DetailOfSort<UISettings::eSortValue_Chara>(UISettings::eUsingType_Sort::CharaListView,
                                                                {{Cost, eDetailType::Cost},
                                                                 {Hp, eDetailType::HP},
                                                                 {Atk, eDetailType::Atk},
                                                                 {Mgc, eDetailType::Mgc},
                                                                 {Def, eDetailType::Def},
                                                                 {MDef, eDetailType::MDef},
                                                                 {Spd, eDetailType::Spd},
                                                                 {FriendShip, eDetailType::FriendShip}}));
}

void CharaIconWithFrame::ChangeDetailTextToSupportSelectSort() {
    using enum UISettings::eSortValue_Support;
    // Call this after ApplySupport, which resets the frame's detail type to None.
    ChangeDetailText(DetailOfSort<UISettings::eSortValue_Support>(UISettings::eUsingType_Sort::SupportSelect,
                                                                  {{HP, eDetailType::HP},
                                                                   {Atk, eDetailType::Atk},
                                                                   {Mgc, eDetailType::Mgc},
                                                                   {Def, eDetailType::Def},
                                                                   {MDef, eDetailType::MDef},
                                                                   {Spd, eDetailType::Spd}}));
}

void FaceIcon::Apply(int charaID) {
    if (std::exchange(m_CharaID, charaID) != charaID) {
        m_CharaIcon->Apply(charaID);
    }
}

void FaceIcon::Destroy() {
    m_CharaIcon->Destroy();
    // Forgetting the ID lets the same character be applied again after clearing.
    m_CharaID = -1;
}
