/*
 * Shows and hides a character's speech bubble by switching its node, so the node's active flag is
 * the only open state; a missing text or bubble is passed over.
 */
#include "room/chara/RoomCharaHud.h"

#include "platform/ui/Text.h"

FIELDS(CharaTweet, m_Text, m_Transform);
FIELDS(RoomCharaHud, m_CharaTweet);

void CharaTweet::Open(const std::string& text) {
    if (m_Text) {
        m_Text->SetText(text);
    }
    GetNode()->SetActive(true);
}

void CharaTweet::Close() {
    GetNode()->SetActive(false);
}

bool CharaTweet::IsOpen() const {
    return GetNode()->IsActiveSelf();
}

void RoomCharaHud::OnCreate() {
    m_Transform = GetNode();
    if (m_CharaTweet) {
        m_CharaTweet->Close();
    }
}

void RoomCharaHud::CloseTweet() {
    if (m_CharaTweet) {
        m_CharaTweet->Close();
    }
}
