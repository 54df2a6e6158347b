/*
 * Runs a greeting bubble from its opening to its own closing. Open fills the face slots and resets
 * the state, the next Update writes the line and plays the visit sound, and the display time then
 * runs until Close. OnFinishFinalize raises the end event.
 */
#include "room/ui/RoomGreet.h"

#include "assets/sound/SoundIds.h"
#include "assets/sound/SoundManager.h"
#include "data/player/UserCharacterData.h"
#include "data/player/UserDataManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "ui/framework/UIRaycastChecker.h"
#include "ui/widgets/pictures/CharaPictures.h"

FIELDS(RoomGreet, m_DisplayTime, m_CharaIconList, m_Text, m_RayCastCheckRect);
ENUM(RoomGreet::eCategory, None, Morning, Night, WakeUp, GoTown, GoHome, Sleep, Visit);

std::string_view RoomGreet::TextOf(eCategory category) {
    switch (category) {
    case eCategory::WakeUp: return "おはよう";
    case eCategory::GoTown: return "いってきます";
    case eCategory::GoHome: return "ただいま";
    case eCategory::Sleep: return "おやすみ";
    case eCategory::Visit: return "おじゃまします";
    default: return {};
    }
}

bool RoomGreet::IsEnableOpen() const {
    return !m_RayCastCheckRect || const_cast<UIRaycastChecker&>(*m_RayCastCheckRect).Check();
}

void RoomGreet::Open(const std::vector<int64_t>& charaMngIDs, eCategory category) {
    if (charaMngIDs.empty()) {
        return;
    }
    GetNode()->SetActive(true);
    m_CharaID = -1;
    for (size_t i = 0; i < m_CharaIconList.size(); ++i) {
        const Handle<Node>& slot = m_CharaIconList[i];
        if (!slot) {
            continue;
        }
        // Slots beyond the list and ids without character data both give null, which switches the
        // slot off. With three slots and one known id, the second and third are hidden.
        const auto chara =
            i < charaMngIDs.size() ? UserDataManager::Current().GetUserCharaData(charaMngIDs[i]) : nullptr;
        slot->SetActive(chara != nullptr);
        if (chara) {
            m_CharaID = chara->Param()->CharaID();
            if (const auto icon = slot->GetComponentInChildren<CharaIcon>(Inactive::Include)) {
                icon->Apply(m_CharaID);
            }
        }
    }
    m_WaitTime = 0;
    m_IsDonePrepare = false;
    m_Category = category;
    m_IsOpen = true;
    UIGroup::Open();
}

void RoomGreet::Prepare(int /*charaID*/) {
    m_WaitTime = 0;
    m_IsDonePrepare = false;
}

bool RoomGreet::UpdatePrepare() {
    if (m_Text) {
        m_Text->SetText(TextOf(m_Category));
    }
    if (m_Category == eCategory::Visit) {
        if (const auto game = GameSystem::Inst(); game && game->SoundMng()) {
            game->SoundMng()->PlaySE(eSoundSeListDB::ROOM_ACT_INTERPHONE);
        }
    }
    m_IsDonePrepare = true;
    return true;
}

void RoomGreet::Close() {
    m_IsOpen = false;
    UIGroup::Close();
}

void RoomGreet::Update() {
    if (m_IsOpen) {
        // The flag makes preparation happen once per opening; without it the visit sound would
        // start again on each update.
        if (!m_IsDonePrepare) {
            UpdatePrepare();
        }
        // Time counts only while the panel is idle, so the opening animation does not use up the
        // display time.
        if (IsIdle()) {
            m_WaitTime += Time::Delta();
            if (m_WaitTime > m_DisplayTime) {
                Close();
            }
        }
    }
    // Runs even after m_IsOpen has dropped, since the panel still has its closing to play.
    UIGroup::Update();
}

void RoomGreet::OnFinishFinalize() {
    UIGroup::OnFinishFinalize();
    m_OnGreetEnd();
}
