/*
 * Fills the pieces of the schedule window from ids and texts that the caller hands in. A member
 * slot keeps its index and character id, so it can redraw itself later and report a tap through an
 * event that carries the index. The swap panel looks up icons and nicknames by id, opens, and runs
 * a stored callback on the decision. The list cell takes its label from its item data.
 */
#include "town/field/ui/ScheduleWindowParts.h"

#include "character/detail/CharaDetailPlayer.h"
#include "character/tables/NamedListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/player/UserDataManager.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/widgets/icons/CharaIconWithFrame.h"

FIELDS(ScheduleChara, m_Body, m_EmptyBody, m_IconCloner, m_Button);
METHODS(ScheduleChara, OnClickCallBack, OnHoldCallBack);
FIELDS(ScheduleItem, m_BaseImage, m_NameText);
FIELDS(ScheduleCharaSwapGroup, m_OutCharaCloner, m_InCharaCloner, m_OutCharaNameText, m_InCharaNameText);
METHODS(ScheduleCharaSwapGroup, OnDecideButton);
FIELDS(ScheduleTimeItem, m_Text);

namespace {

constexpr int SHORT_NAME = 4;
constexpr int SMALL_FONT = 25;
constexpr int LARGE_FONT = 30;

// Counts characters rather than bytes of UTF-8 by skipping continuation bytes, those of the form
// 10xxxxxx. A kana takes three bytes but counts once, so four kana give 4, not 12.
int Length(std::string_view text) {
    return static_cast<int>(
        std::ranges::count_if(text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Gives an empty string when the lookup finds no owned character, so the name label is then set to
// an empty text.
std::string NickName(int64_t charaMngID) {
    const auto owned = UserDataManager::Current().GetUserCharaData(charaMngID);
    const DatabaseManager& db = DatabaseManager::Current();
    return owned ? NamedListDB_Ext::GetParam(db.GetNamedListDB(), owned->Param()->NamedType()).m_NickName : "";
}

} // namespace

void ScheduleChara::Apply(int memberIdx, int64_t charaMngID) {
    m_MemberIdx = memberIdx;
    m_CharaMngID = charaMngID;
    Redraw();
}

void ScheduleChara::Redraw() {
    const bool isFilled = m_CharaMngID != -1;
    m_Body->SetActive(isFilled);
    m_EmptyBody->SetActive(!isFilled);
    const Handle<CharaIconWithFrame> icon = m_IconCloner->GetInst<CharaIconWithFrame>();
    if (isFilled) {
        icon->ApplyCharaMngID(m_CharaMngID);
    } else {
        icon->Destroy();
    }
}

void ScheduleChara::Destroy() {
    m_IconCloner->GetInst<CharaIconWithFrame>()->Destroy();
}

void ScheduleChara::OnClickCallBack() {
    m_OnClickScheduleChara(m_MemberIdx);
}

void ScheduleChara::OnHoldCallBack() {
    // An empty slot has no character to show details for, though a click on it is still reported.
    if (m_CharaMngID == -1) {
        return;
    }
    const Handle<CharaDetailPlayer> detail = CharaDetailPlayer::Inst();
    detail->Open(m_CharaMngID, false);
    // The details may outlast this call, so the icon is applied again from the stored id when they
    // close.
    detail->OnClose += Bind(this, &ScheduleChara::Redraw);
}

void ScheduleItem::Apply(float width, const Ref<Sprite>& picture, std::string_view name) {
    GetNode()->SetSize({width, GetNode()->Size().y});
    m_BaseImage->SetSprite(picture);
    m_NameText->SetText(name);
    // A name of four characters keeps size 30; a fifth brings it down to 25.
    m_NameText->SetFontSize(Length(name) > SHORT_NAME ? SMALL_FONT : LARGE_FONT);
}

void ScheduleCharaSwapGroup::Open(int64_t outCharaMngID, int64_t inCharaMngID, Callback<> onDecide) {
    m_OnDecide = std::move(onDecide);
    m_OutCharaCloner->GetInst<CharaIconWithFrame>()->ApplyCharaMngID(outCharaMngID);
    m_InCharaCloner->GetInst<CharaIconWithFrame>()->ApplyCharaMngID(inCharaMngID);
    m_OutCharaNameText->SetText(NickName(outCharaMngID));
    m_InCharaNameText->SetText(NickName(inCharaMngID));
    UIGroup::Open();
}

void ScheduleCharaSwapGroup::OnDecideButton() {
    // The callback runs while the panel is still open; closing follows it.
    m_OnDecide();
    Close();
}

void ScheduleTimeItem::ApplyData() {
    ScrollItemIcon::ApplyData();
    if (const auto data = GetItemData().As<ScheduleTimeItemData>()) {
        m_Text->SetText(data->m_Text);
    }
}
