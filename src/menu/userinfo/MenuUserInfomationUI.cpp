/*
 * Fills the profile screen from the player's stored data and keeps the edits until they are sent.
 * An edited name or comment lives only in the on-screen text, which the GetInput methods read
 * back, while a chosen favourite goes into the screen's list and the stored favourite data at
 * once. Setup has to run first: it loads that list and connects the picker and the buttons. The
 * picker and the achievement window each take the place of the main group, and their end callbacks
 * draw the illustration again and reopen it.
 */
#include "menu/userinfo/MenuUserInfomationUI.h"

#include "character/tables/ArousalLevelsDB.h"
#include "data/master/DatabaseManager.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserFavoriteMemberData.h"
#include "goals/AchievementManager.h"
#include "menu/userinfo/AchievementListWindow.h"
#include "menu/userinfo/FavoriteCharaIcon.h"
#include "party/chara_list/CharaListWindow.h"
#include "platform/device/Device.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/widgets/marks/Badge.h"
#include "ui/widgets/marks/ReflectFrameImage.h"
#include "ui/widgets/pictures/CharaPictures.h"
#include "ui/widgets/pictures/GoodsPictures.h"
#include "ui/widgets/text/TextInput.h"

FIELDS(MenuUserInfomationUI, m_CharaIllust, m_UserNameInputGroup, m_UserNameInput, m_UserName, m_UserCommentInputGroup,
       m_UserCommentInput, m_UserComment, m_MyCode, m_CopyButton, m_Reflection, m_favoriteCharaIcon, m_ImgUserAchv,
       m_BtnACHVSetting, m_AchvListWindowTemplate, m_AchvBadgeCloner, m_charaListWindow);
// m_CopyButton, m_Reflection and m_favoriteCharaIcon are not required, which is why the code tests
// the button, the reflection and each single icon before using them.
REQUIRED(MenuUserInfomationUI, m_CharaIllust, m_UserNameInputGroup, m_UserNameInput, m_UserName,
         m_UserCommentInputGroup, m_UserCommentInput, m_UserComment, m_MyCode, m_ImgUserAchv, m_BtnACHVSetting,
         m_AchvListWindowTemplate, m_AchvBadgeCloner, m_charaListWindow);
METHODS(MenuUserInfomationUI, OnCopyButtonCallBack, OnClickUserNameCallBack, OnDecideUserNameCallBack,
        OnClickUserCommentCallBack, OnDecideUserCommentCallBack);

namespace {

UserDataManager& Player() {
    return UserDataManager::Current();
}

} // namespace

void MenuUserInfomationUI::Setup() {
    m_IsDirtyUserData = false;
    m_IsDirtyFavorite = false;
    const UserData& user = *Player().GetUserData();
    m_UserName->SetServedText(user.Name());
    m_UserComment->SetServedText(user.Comment());
    // Without a server there is no code yet: the layout's dash stays, and there is nothing to copy.
    if (!user.MyCode().empty()) {
        m_MyCode->SetServedText(user.MyCode());
    }
    if (m_CopyButton) {
        m_CopyButton->SetInteractable(!user.MyCode().empty());
    }
    // The screen's own copy, indexed by slot. SetFavorite has to write a change both here and to
    // the stored data, or the two drift apart.
    m_listCharaMngID = Player().UserFavoriteData()->GetManageedCharacterIDs();
    m_ImgUserAchv->Apply(user.AchievementID());
    UpdateCharaIllust();
    m_charaListWindow->OnEnd() += Bind(this, &MenuUserInfomationUI::OnEndCharaListCallBack);
    m_charaListWindow->OnClickChara() += Bind(this, &MenuUserInfomationUI::OnClickChara);
    m_charaListWindow->OnClickRemove() += Bind(this, &MenuUserInfomationUI::OnClickRemove);
    m_BtnACHVSetting->AddListerner(Bind(this, &MenuUserInfomationUI::OnClickAchvSetting));
    m_AchvBadgeCloner->GetInst<Badge>()->Apply(Player().NoticeAchievementCount());
    int slot = 0;
    // The slot advances only for icons that exist: with places {A, none, B} and ids {10, 20}, A
    // gets slot 0 with 10 and B gets slot 1 with 20. Icons beyond the end of the id list get
    // neither data nor a click callback.
    for (const Handle<FavoriteCharaIcon>& icon : m_favoriteCharaIcon) {
        if (slot >= Count(m_listCharaMngID)) {
            break;
        }
        if (!icon) {
            continue;
        }
        icon->SetData(slot, m_listCharaMngID[slot]);
        icon->SetOnClickCallback(Bind(this, &MenuUserInfomationUI::OnClickCharIcon));
        ++slot;
    }
}

void MenuUserInfomationUI::UpdateCharaIllust() {
    // The first favourite is the one illustrated. An id below 1, such as the -1 that OnClickRemove
    // stores, is an empty slot, and the illustration is then left as it is.
    if (m_listCharaMngID.empty() || m_listCharaMngID.front() < 1) {
        return;
    }
    const Ref<UserCharacterData> chara = Player().GetUserCharaData(m_listCharaMngID.front());
    if (!chara) {
        return;
    }
    const CharacterParam& param = *chara->Param();
    m_CharaIllust->Apply(param.CharaID(), true, CharaIllust::eCharaIllustType::Card);
    if (m_Reflection) {
        const ArousalLevelsDB& arousal = GameSystem::Inst()->DbMng()->GetArousalLevelsDB();
        m_Reflection->Activate(ArousalLevelsDB_Ext::IsMax(arousal, param.RareType(), param.ArousalLv()));
    }
}

// Typed text is overwritten here, so after this call favourites are all that can still be waiting
// to be sent. A changed name alone therefore ends up clean, a changed name plus a changed
// favourite stays dirty.
void MenuUserInfomationUI::Refresh() {
    m_IsDirtyUserData = m_IsDirtyFavorite;
    m_UserName->SetServedText(Player().GetUserData()->Name());
    m_UserComment->SetServedText(Player().GetUserData()->Comment());
}

void MenuUserInfomationUI::OnSent() {
    m_IsDirtyUserData = false;
    m_IsDirtyFavorite = false;
}

// Reads the text on the screen, not the stored name, so it includes an edit that has not been
// sent.
std::string MenuUserInfomationUI::GetInputUserName() const {
    return std::string(m_UserName->GetText());
}

std::string MenuUserInfomationUI::GetInputCommentName() const {
    return std::string(m_UserComment->GetText());
}

void MenuUserInfomationUI::ChangeStep(eStep step) {
    MenuScreen::ChangeStep(step);
    if (step == eStep::End) {
        m_CharaIllust->Destroy();
    }
}

void MenuUserInfomationUI::OnCopyButtonCallBack() {
    const std::string& code = Player().GetUserData()->MyCode();
    if (code.empty()) {
        return; // what the player copied elsewhere stays
    }
    Device::Services().SetClipboard(code);
}

// The input starts from the text on the screen, so a second edit continues an unsent first one.
void MenuUserInfomationUI::OnClickUserNameCallBack() {
    m_UserNameInput->SetDecideInteractable(false);
    m_UserNameInput->SetServedText(m_UserName->GetText());
    m_UserNameInputGroup->Open();
}

// Changes only the shown text and leaves the stored name alone, which lets Refresh bring the old
// name back. Nothing compares old and new, so deciding on the same name also marks the screen
// dirty.
void MenuUserInfomationUI::OnDecideUserNameCallBack() {
    m_UserName->SetText(m_UserNameInput->GetText());
    m_IsDirtyUserData = true;
    m_UserNameInputGroup->Close();
}

void MenuUserInfomationUI::OnClickUserCommentCallBack() {
    m_UserCommentInput->SetDecideInteractable(false);
    m_UserCommentInput->SetServedText(m_UserComment->GetText());
    m_UserCommentInputGroup->Open();
}

void MenuUserInfomationUI::OnDecideUserCommentCallBack() {
    m_UserComment->SetText(m_UserCommentInput->GetText());
    m_IsDirtyUserData = true;
    m_UserCommentInputGroup->Close();
}

void MenuUserInfomationUI::OnClickCharIcon(int index, int64_t /*mngId*/) {
    // Set before the picker opens, because its answers carry no slot and SetFavorite relies on
    // this one.
    m_selectedIndex = index;
    // The picker answers through OnClickChara or OnClickRemove, and OnEndCharaListCallBack brings the panel back.
    m_charaListWindow->OpenFavoriteChara(m_listCharaMngID, index);
    m_MainGroup->Close();
    m_CharaIllust->Destroy();
}

// Puts a character, or -1 for none, into the slot whose icon was clicked. Without a valid selected
// slot it does nothing.
void MenuUserInfomationUI::SetFavorite(int64_t mngId) {
    if (!HasIndex(m_listCharaMngID, m_selectedIndex)) {
        return;
    }
    // The selection is used up by the first answer. If slot 2 is selected and 57 is chosen, entry
    // 2 becomes 57 and the selection -1, so another answer before the next icon click is ignored.
    const int slot = std::exchange(m_selectedIndex, -1);
    m_listCharaMngID[slot] = mngId;
    Player().UserFavoriteData()->SetDataFromManagedID(slot, mngId);
    // By the slot that Setup gave the icon, not by the icon's place: Setup passes over a place without an icon.
    const Handle<FavoriteCharaIcon> icon = FindFirst(
        m_favoriteCharaIcon, [&](const Handle<FavoriteCharaIcon>& each) { return each && each->Index() == slot; });
    if (icon) {
        icon->UpdateCharaIcon(mngId);
    }
    // Both flags are needed: the first reports that there is something to send, the second lets
    // Refresh restore the first after dropping the typed text.
    m_IsDirtyUserData = true;
    m_IsDirtyFavorite = true;
}

void MenuUserInfomationUI::OnClickChara(int64_t mngId) {
    if (!HasIndex(m_listCharaMngID, m_selectedIndex)) {
        return;
    }
    SetFavorite(mngId);
    UpdateCharaIllust();
}

// Stores -1 and does not touch the illustration, which is brought up to date when the picker ends.
void MenuUserInfomationUI::OnClickRemove() {
    SetFavorite(-1);
}

// Runs whether or not a character was chosen. OnClickCharIcon destroyed the illustration, so it
// has to be drawn again even when nothing changed.
void MenuUserInfomationUI::OnEndCharaListCallBack() {
    UpdateCharaIllust();
    m_MainGroup->Open();
}

// The window opens in the callback, once the request for the achievements has been answered; until
// then the main group stays open.
void MenuUserInfomationUI::OnClickAchvSetting() {
    GameSystem::Inst()->AchievementMng()->Request_GetAll(Bind(this, &MenuUserInfomationUI::AchievementGetAllCallback),
                                                         true);
}

void MenuUserInfomationUI::AchievementGetAllCallback() {
    // Created on first use and kept. Adding the OnEnd handler inside this branch keeps reopening
    // from adding it a second time.
    if (!m_AchvListWindow) {
        m_AchvListWindow = Instantiate(m_AchvListWindowTemplate, GetNode());
        m_AchvListWindow->GetNode()->SetLocalPosition({});
        m_AchvListWindow->GetNode()->SetLocalScale(Vector3::One());
        m_AchvListWindow->OnEnd() += Bind(this, &MenuUserInfomationUI::OnCloseAchvSetting);
    }
    m_AchvListWindow->Open();
    m_MainGroup->Close();
    m_CharaIllust->Destroy();
}

// The title and the notice count may have changed while the window was open, so both are read
// again before the main group returns.
void MenuUserInfomationUI::OnCloseAchvSetting() {
    m_ImgUserAchv->Apply(Player().GetUserData()->AchievementID());
    m_AchvBadgeCloner->GetInst<Badge>()->Apply(Player().NoticeAchievementCount());
    UpdateCharaIllust();
    m_MainGroup->Open();
}
