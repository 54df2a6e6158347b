/*
 * Shows the player's favourite characters one after another on the home screen, each with a spoken
 * comment, and moves on when the player drags to the right. Picture slots are used in turn, so the
 * old picture can play out while the next one is prepared. SetChara only picks the slot and loads
 * the picture; Update brings the slot in once it is hidden and afterwards opens the talk window.
 * The tweet table pointer links these steps: it is empty from the change of character until the
 * new picture starts to come in.
 */
#include "town/home/HomeCharaIllust.h"

#include "assets/sound/VoiceController.h"
#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/tables/TweetListDB.h"
#include "data/player/UserCharacterData.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserFavoriteMemberData.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/widgets/pictures/CharaPictures.h"

FIELDS(HomeCharaIllust, m_CharaIllusts, m_IllustAnims, m_TalkWindow, m_TalkTextObj, m_Threshold);
REQUIRED(HomeCharaIllust, m_TalkWindow, m_TalkTextObj);

namespace {

bool IsShownAndIdle(const AnimUIPlayer& player) {
    return player.State() == AnimUIPlayer::STATE_WAIT;
}

bool IsMoving(const AnimUIPlayer& player) {
    return player.State() == AnimUIPlayer::STATE_IN || player.State() == AnimUIPlayer::STATE_OUT;
}

} // namespace

void HomeCharaIllust::Setup() {
    // A slot and its player share one index throughout. An empty list would also make the modulo
    // in SetChara divide by zero.
    if (m_CharaIllusts.size() != m_IllustAnims.size() || m_CharaIllusts.empty()) {
        throw std::logic_error("HomeCharaIllust needs one in/out player for each picture slot: list as many "
                               "m_IllustAnims as m_CharaIllusts in the layout");
    }
    m_IllustRectTransforms.clear();
    for (const auto& slot : m_CharaIllusts) {
        m_IllustRectTransforms.push_back(slot->GetNode());
    }
    for (const auto& anim : m_IllustAnims) {
        anim->Hide();
    }
    NextChara();
}

void HomeCharaIllust::DisplayFirstChara() {
    if (IsMoving(*m_TalkWindow)) {
        m_TalkWindow->Hide();
    }
    m_CurrentIdx = -1;
    // The slots are hidden before NextChara is called, since it does nothing while one of them is
    // moving.
    for (const auto& anim : m_IllustAnims) {
        if (anim->GetNode()->IsActiveSelf()) {
            anim->Hide();
        }
    }
    // With -1 the search in NextChara begins at place 0.
    m_RoomInCharaIdx = -1;
    NextChara();
}

bool HomeCharaIllust::IsAnySlotMoving() const {
    return std::ranges::any_of(m_IllustAnims, [](const Handle<AnimUIPlayer>& anim) { return IsMoving(*anim); });
}

void HomeCharaIllust::NextChara() {
    if (IsAnySlotMoving()) {
        return;
    }
    if (m_TalkWindow->State() == AnimUIPlayer::STATE_WAIT) {
        m_TalkWindow->PlayOut();
    }
    const UserDataManager& player = *GameSystem::Inst()->UserDataMng();
    const std::vector<int64_t> favourites = player.UserFavoriteData()->GetManageedCharacterIDs();
    const int count = int(favourites.size());
    // The search starts behind the current place, wraps round and tries the current place last.
    // With five places and index 3 the order is 4, 0, 1, 2, 3. An empty list skips the loop and so
    // the modulo by zero.
    for (int step = 1; step <= count; ++step) {
        const int idx = (m_RoomInCharaIdx + step) % count;
        if (favourites[size_t(idx)] == -1) {
            continue;
        }
        // A favourite that the player no longer owns is passed over like an empty place.
        const Ref<UserCharacterData> chara = player.GetUserCharaData(favourites[size_t(idx)]);
        if (!chara) {
            continue;
        }
        m_RoomInCharaIdx = idx;
        SetChara(chara->Param()->CharaID());
        return;
    }
}

void HomeCharaIllust::SetChara(int charaID) {
    m_CharaID = charaID;
    // No slot is in use before the first character, so there is nothing to play out.
    if (m_CurrentIdx >= 0) {
        m_IllustAnims[size_t(m_CurrentIdx)]->PlayOut();
    }
    m_CurrentIdx = (m_CurrentIdx + 1) % int(m_CharaIllusts.size());
    // Clearing the table holds the comment back until UpdateSlots has started the new picture.
    m_TweetListDB = nullptr;
    m_CharaIllusts[size_t(m_CurrentIdx)]->Apply(charaID, true, CharaIllust::eCharaIllustType::Bust);
}

void HomeCharaIllust::HideTalkWindow() {
    m_TalkWindow->Hide();
}

void HomeCharaIllust::StopVoice() {
    if (m_VoiceReqID != -1) {
        // The stored ID is reset to -1 as the request is stopped, so a repeated call does nothing.
        GameSystem::Inst()->VoiceCtrl()->StopRequest(std::exchange(m_VoiceReqID, -1));
    }
}

bool HomeCharaIllust::IsDisplay() const {
    return m_CurrentIdx >= 0 && IsShownAndIdle(*m_IllustAnims[size_t(m_CurrentIdx)]);
}

void HomeCharaIllust::Destroy() {
    for (const auto& slot : m_CharaIllusts) {
        if (slot) {
            slot->Destroy();
        }
    }
    if (m_TalkTextObj) {
        m_TalkTextObj->SetText("");
    }
    m_TweetListDB = nullptr;
}

void HomeCharaIllust::Update() {
    if (!GameSystem::Inst() || m_IllustAnims.empty()) {
        return;
    }
    // Comments come before slots, so a table set by UpdateSlots is first used on the next frame.
    UpdateComment();
    UpdateSlots();
}

void HomeCharaIllust::UpdateComment() {
    // The picture must be fully in and the window hidden, so the text is not swapped while the
    // window still shows an earlier comment.
    if (!m_TweetListDB || !m_IsEnablePlayVoice || !IsDisplay() || m_TalkWindow->State() != AnimUIPlayer::STATE_HIDE) {
        return;
    }
    const TweetListDB_Param comment = TweetListDB_Ext::GetParam(*m_TweetListDB, eTweetIDBase::HomeComment, m_CharaID);
    m_TalkTextObj->SetText(comment.m_Text);
    // The old voice has to stop before the new request overwrites its ID.
    StopVoice();
    const auto& db = DatabaseManager::Current();
    m_VoiceReqID = GameSystem::Inst()->VoiceCtrl()->Request(
        CharacterListDB_Ext::GetNamedType(db.CharaListDB(), m_CharaID), comment.m_VoiceCueName, {}, {}, true);
    m_TalkWindow->PlayIn();
}

void HomeCharaIllust::UpdateSlots() {
    for (size_t i = 0; i < m_IllustAnims.size(); ++i) {
        AnimUIPlayer& anim = *m_IllustAnims[i];
        // A slot is touched only when hidden. The outgoing picture therefore keeps its image until
        // it has played out, and is then destroyed below.
        if (anim.State() != AnimUIPlayer::STATE_HIDE) {
            continue;
        }
        if (int(i) == m_CurrentIdx) {
            anim.PlayIn();
            const auto& db = DatabaseManager::Current();
            m_TweetListDB = &db.GetTweetListDB(CharacterListDB_Ext::GetNamedType(db.CharaListDB(), m_CharaID));
        } else {
            m_CharaIllusts[i]->Destroy();
        }
    }
}

void HomeCharaIllust::OnBeginDrag(const PointerEventData& /*event*/) {
    m_IsHold = true;
}

void HomeCharaIllust::OnDrag(const PointerEventData& event) {
    if (!m_IsHold || event.position.x <= event.pressPosition.x) {
        return;
    }
    // The first event to the right of the press point ends the hold, so one drag changes the
    // character at most once.
    m_IsHold = false;
    if (event.position.x - event.pressPosition.x > m_Threshold) {
        NextChara();
    }
}

void HomeCharaIllust::OnEndDrag(const PointerEventData& /*event*/) {
    m_IsHold = false;
}
