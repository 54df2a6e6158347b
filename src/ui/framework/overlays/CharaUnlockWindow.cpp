/*
 * Queues notices in four lists and shows them one by one in a shared window. The Add methods fill
 * the lists; an Open method sets the popup type, reads the front entry and passes its texts to
 * Show. When the window group has closed, its end event runs OnEnd, which drops the front entry of
 * the current type and calls the same Open method for the next. Going to a story breaks this
 * chain. The friendship checks read the player's stored data, so that data must hold the new
 * levels before anything is queued.
 */
#include "ui/framework/overlays/CharaUnlockWindow.h"

#include "character/tables/CharacterListDB.h"
#include "character/tables/NamedFriendshipExpDB.h"
#include "character/tables/NamedListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/master/tables/ProfileVoiceListDB.h"
#include "data/player/UserCharacterData.h"
#include "data/player/UserDataManager.h"
#include "menu/MenuUtility.h"
#include "platform/ui/Text.h"
#include "story/ADVUtility.h"
#include "story/tables/ADVListDB.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/CustomWindow.h"
#include "ui/framework/UIGroup.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/widgets/icons/CharaIconWithFrame.h"
#include "ui/widgets/pictures/BannerPictures.h"

FIELDS(CharaUnlockWindow, m_MainGroup, m_CharaIconCloner, m_Title, m_MainText, m_DetailText, m_UnlockButtonObj,
       m_ADVButtonObj, m_CancelButton, m_TitleObj, m_TitleLogo);
METHODS(CharaUnlockWindow, OnClickCloseCallBack, OnClickTransitADVCallBack);

namespace {

using Message = eText_MessageDB;

const DatabaseManager& Db() {
    return DatabaseManager::Current();
}

eCharaNamedType PersonOf(int charaID) {
    return CharacterListDB_Ext::GetParam(Db().CharaListDB(), charaID).m_NamedType;
}

const NamedListDB_Param& RowOf(eCharaNamedType person) {
    return NamedListDB_Ext::GetParam(Db().GetNamedListDB(), person);
}

const ADVListDB_Param& StoryOf(int advID) {
    return ADVListDB_Ext::GetParam(Db().GetADVListDB(), advID);
}

// None marks an unfilled place and passes, while a person the player has no data for fails. With a
// limit of 5, friendships of 5 and 6 pass, but 5 and 4 do not.
bool IsEverybodyCloseEnough(const ADVListDB_Param& story) {
    return std::ranges::all_of(story.m_LimitNamedType, [&](eCharaNamedType person) {
        if (person == eCharaNamedType::None) {
            return true;
        }
        const auto known = GameSystem::Inst()->UserDataMng()->GetUserNamedData(person);
        return known && known->FriendShip() >= story.m_LimitFriendShipLv;
    });
}

// Compares the person's bonus row for this level with the row one level below. A single higher
// value is enough; equal or lower ones do not count.
bool RaisesAnyStatus(eCharaNamedType person, int level) {
    using Row = NamedFriendshipExpDB_Param;
    const auto tableID = RowOf(person).m_FriendshipTableID;
    const Row& before = NamedFriendshipExpDB_Ext::GetParam(Db().GetNamedFriendshipExpDB(), level - 1, tableID);
    const Row& after = NamedFriendshipExpDB_Ext::GetParam(Db().GetNamedFriendshipExpDB(), level, tableID);
    constexpr std::array CORRECTIONS{&Row::m_CorrectHp,   &Row::m_CorrectAtk, &Row::m_CorrectMgc, &Row::m_CorrectDef,
                                     &Row::m_CorrectMDef, &Row::m_CorrectSpd, &Row::m_CorrectLuck};
    return std::ranges::any_of(CORRECTIONS, [&](auto correction) { return after.*correction > before.*correction; });
}

/// A line for each thing that a friendship level brings.
std::string DescribeLevel(eCharaNamedType person, int level) {
    std::string own;
    std::string shared;
    // The range from level - 1 to level holds this one level, so a rise over several levels splits
    // its stories among their notices. Two strings are filled so that the person's own stories
    // precede the shared ones, whatever their order in the table.
    for (const int advID : CharaUnlockWindow::GetLimitADV(person, level - 1, level)) {
        const bool isShared = ADVUtility::IsCrossScenario(advID);
        const Message line = isShared ? Message::CharaFriendshipPopUpADVCross : Message::CharaFriendshipPopUpADV;
        (isShared ? shared : own) += Db().GetTextMessage(line, StoryOf(advID).m_Title) + "\n";
    }
    std::string body = own + shared;
    for (const auto& voice : Db().GetProfileVoiceListDB().m_Params) {
        // Voices are matched by level alone, not by person.
        if (voice.m_Friendship == level) {
            body += Db().GetTextMessage(Message::CharaFriendshipPopUpVoice, voice.m_Title) + "\n";
        }
    }
    if (RaisesAnyStatus(person, level)) {
        body += Db().GetTextMessage(Message::CharaFriendshipPopUpParam, RowOf(person).m_NickName) + "\n";
    }
    return body;
}

template <class Notice>
void DropFirst(std::vector<Notice>& queue) {
    if (!queue.empty()) {
        queue.erase(queue.begin());
    }
}

} // namespace

// The old level is excluded and the new one included: a rise from 3 to 5 finds stories that need 4
// or 5, but not 3. The others in a story are judged by their present friendship, so it is the last
// person to catch up who brings it.
std::vector<int> CharaUnlockWindow::GetLimitADV(eCharaNamedType named, int beforeFriendship, int afterFriendship) {
    std::vector<int> unlocked;
    for (const ADVListDB_Param& story : Db().GetADVListDB().m_Params) {
        const int level = story.m_LimitFriendShipLv;
        if (beforeFriendship < level && level <= afterFriendship && Contains(story.m_LimitNamedType, named) &&
            IsEverybodyCloseEnough(story)) {
            unlocked.push_back(story.m_AdvID);
        }
    }
    return unlocked;
}

// Splits a rise into one entry for each level: 3 to 5 queues 4 and 5, and an unchanged friendship
// queues none. Entries are compared by person and level, so two characters of the same person
// share a notice, which keeps the icon of the one added first.
void CharaUnlockWindow::AddPopParam(int charaID, int beforeFriendship, int afterFriendship) {
    const eCharaNamedType person = PersonOf(charaID);
    for (int level = beforeFriendship + 1; level <= afterFriendship; ++level) {
        const auto isSame = [&](const PopParam& p) { return p.m_NamedType == person && p.m_Friendship == level; };
        if (std::ranges::none_of(m_PopParamList, isSame)) {
            m_PopParamList.push_back({charaID, person, level});
        }
    }
    AddUnlockADV(charaID, beforeFriendship, afterFriendship);
}

void CharaUnlockWindow::AddUnlockADV(int charaID, int beforeFriendship, int afterFriendship) {
    for (const int advID : GetLimitADV(PersonOf(charaID), beforeFriendship, afterFriendship)) {
        if (std::ranges::count(m_UnlockADVList, advID, &UnlockADVParam::m_ADVID) == 0) {
            m_UnlockADVList.push_back({charaID, advID});
        }
    }
    // The count is refreshed even when no story was queued.
    GameSystem::Inst()->UserDataMng()->SetNoticeLibraryCount(Count(MenuUtility::GetNewADVIDList()));
}

void CharaUnlockWindow::AddOfferPop(eTitleType type, const std::string& titleName, bool isRepeat) {
    auto& queue = m_PopOfferParamList;
    // The name plays no part in the comparison. A title can wait once as a first offer and once as
    // a repeated one.
    if (std::ranges::any_of(queue,
                            [&](const auto& p) { return p.m_TitleType == type && p.m_IsRepeatOffer == isRepeat; })) {
        return;
    }
    // With first offer A and repeated offer B waiting, a first offer C goes in before B and gives
    // A, C, B. If no repeated offer waits, the search yields the end, so C is appended.
    const auto place = isRepeat ? queue.end() : std::ranges::find(queue, true, &PopOfferParam::m_IsRepeatOffer);
    queue.insert(place, {type, titleName, isRepeat});
}

void CharaUnlockWindow::AddOfferCompPopOnPlayerResult(eTitleType type, const std::string& titleName) {
    if (std::ranges::count(m_PopOfferCompParamList, type, &PopOfferCompParam::m_TitleType) == 0) {
        m_PopOfferCompParamList.push_back({type, titleName});
    }
}

bool CharaUnlockWindow::OpenStackPop() {
    // The type is set before the queue is looked at, because OnEnd uses it to choose the queue to
    // advance.
    SetPopupType(ePopupType::Stack);
    if (m_PopParamList.empty()) {
        return false;
    }
    const auto [charaID, person, level] = m_PopParamList.front();
    const std::string body = DescribeLevel(person, level);
    // OnEnd drops this entry and calls back into this method, so a run of empty levels is worked
    // off in nested calls, each with one entry fewer.
    if (body.empty()) {
        OnEnd();
        return false;
    }
    ShowChara(charaID);
    Show(Message::CharaFriendshipPopUpTitle,
         Db().GetTextMessage(Message::CharaFriendshipPopUpText, RowOf(person).m_NickName, level), body);
    return true;
}

bool CharaUnlockWindow::OpenStackADVPop(Callback<> onADVConfirm, Callback<> onEndADVUnlockWindow) {
    SetPopupType(ePopupType::ADV);
    // Both handlers serve the whole queue: OnEndADV passes copies of them back in for the next
    // story.
    m_OnConfirmADV = std::move(onADVConfirm);
    m_OnEndADVUnlockWindow = std::move(onEndADVUnlockWindow);
    m_TransitADV = false;
    // The end is reported at once, whether the queue was empty from the start or has just been
    // used up.
    if (m_UnlockADVList.empty()) {
        m_OnEndADVUnlockWindow();
        return false;
    }
    const ADVListDB_Param& story = StoryOf(m_UnlockADVList.front().m_ADVID);
    // The persons of the story's filled places, with "、" between them: an empty first place puts none before the
    // first name.
    std::vector<std::string> names;
    for (const eCharaNamedType person : story.m_LimitNamedType) {
        if (person != eCharaNamedType::None) {
            names.push_back(RowOf(person).m_NickName);
        }
    }
    ShowChara(m_UnlockADVList.front().m_CharaID);
    const std::string persons = Strings::Join(names, "、");
    Show(Message::ADVUnlockTitle, "", Db().GetTextMessage(Message::ADVUnlock, persons, story.m_Title));
    return true;
}

bool CharaUnlockWindow::OpenOfferStackPop() {
    SetPopupType(ePopupType::Offer);
    if (m_PopOfferParamList.empty()) {
        return false;
    }
    const auto [work, name, isRepeat] = m_PopOfferParamList.front();
    const std::string body = Db().GetTextMessage(
        isRepeat ? Message::OfferBattleResultPopupRepeatText : Message::OfferBattleResultPopupText, name);
    if (body.empty()) {
        OnEnd();
        return false;
    }
    m_TitleLogo->Apply(work);
    Show(isRepeat ? Message::OfferBattleResultPopupRepeatTitle : Message::OfferBattleResultPopupTitle, "", body);
    return true;
}

// An empty queue gives false without running the handler. OnEnd runs it after the last notice, so
// a caller that starts with nothing queued gets only the false.
bool CharaUnlockWindow::OpenOfferCompPopOnPlayerResult(Callback<> onFinished) {
    m_OnEndOfferComp = std::move(onFinished);
    SetPopupType(ePopupType::OfferComp);
    if (m_PopOfferCompParamList.empty()) {
        return false;
    }
    const auto& [work, name] = m_PopOfferCompParamList.front();
    m_TitleLogo->Apply(work);
    Show(Message::OfferBattleResultPopupCompleteTitle, "",
         Db().GetTextMessage(Message::OfferBattleResultPopupCompleteText, name));
    return true;
}

// Offers show the title logo, the other types the character icon. Show reads the type as well, so
// this must come first.
void CharaUnlockWindow::SetPopupType(ePopupType pType) {
    m_PopupType = pType;
    const bool isAboutWork = pType == ePopupType::Offer || pType == ePopupType::OfferComp;
    m_TitleObj->SetActive(isAboutWork);
    m_CharaIconCloner->GetNode()->SetActive(!isAboutWork);
}

void CharaUnlockWindow::ShowChara(int charaID) {
    m_CharaIconCloner->GetInst<CharaIconWithFrame>()->ApplyCharaID(charaID);
}

void CharaUnlockWindow::Show(Message title, const std::string& headline, const std::string& body) {
    m_Title->SetText(Db().GetTextMessage(title));
    m_MainText->SetText(headline);
    m_MainText->GetNode()->SetActive(!headline.empty());
    m_DetailText->SetText(body);
    m_UnlockButtonObj->SetActive(m_PopupType != ePopupType::ADV);
    m_ADVButtonObj->SetActive(m_PopupType == ePopupType::ADV);
    m_MainGroup->Open();
    m_MainGroup->Window()->SetTitle(m_Title->GetText());
}

bool CharaUnlockWindow::IsOpen() const {
    return m_MainGroup->IsOpen();
}

void CharaUnlockWindow::Close(bool isTransitADV) {
    // Set before closing, since OnEndADV reads it once the group has ended.
    m_TransitADV = isTransitADV;
    m_MainGroup->Close();
}

void CharaUnlockWindow::OnStart() {
    m_MainGroup->OnEnd() += Bind(this, &CharaUnlockWindow::OnEnd);
}

void CharaUnlockWindow::Update() {
    UIUtility::UpdateAndroidBackKey(m_CancelButton);
}

void CharaUnlockWindow::OnEnd() {
    switch (m_PopupType) {
    case ePopupType::ADV: OnEndADV(); break;
    case ePopupType::Stack:
        DropFirst(m_PopParamList);
        OpenStackPop();
        break;
    case ePopupType::Offer:
        m_TitleLogo->Destroy();
        DropFirst(m_PopOfferParamList);
        OpenOfferStackPop();
        break;
    case ePopupType::OfferComp:
        m_TitleLogo->Destroy();
        DropFirst(m_PopOfferCompParamList);
        // The handler is passed as a copy, so the member can still be run when no notice is left.
        if (!OpenOfferCompPopOnPlayerResult(m_OnEndOfferComp)) {
            m_OnEndOfferComp();
        }
        break;
    }
}

void CharaUnlockWindow::OnEndADV() {
    if (m_TransitADV && !m_UnlockADVList.empty()) {
        // The ID must be stored before its entry is dropped. The stories behind it stay queued for
        // a later OpenStackADVPop.
        GameSystem::Inst()->GlobalParam()->SetAdvID(m_UnlockADVList.front().m_ADVID);
        DropFirst(m_UnlockADVList);
        m_OnConfirmADV();
        return;
    }
    DropFirst(m_UnlockADVList);
    OpenStackADVPop(m_OnConfirmADV, m_OnEndADVUnlockWindow);
}
