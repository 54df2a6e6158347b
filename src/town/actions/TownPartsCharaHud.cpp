/*
 * Shows a speech hud borrowed from the builder and keeps the action alive while the hud reports
 * that it is playing. The constructor attaches it and starts the message, PartsUpdate watches it,
 * and both the normal end and Destory return it through GiveBack.
 */
#include "town/actions/TownPartsCharaHud.h"

#include "assets/sound/SoundManager.h"
#include "system/GameSystem.h"
#include "town/world/TownBuilder.h"
#include "town/world/TownCharaSpeechHud.h"

TownPartsCharaHud::TownPartsCharaHud(Handle<TownBuilder> builder, const Handle<Node>& parent, Vector3 offset,
                                     int charaID, int messageID)
    : m_Builder(std::move(builder)) {
    m_Active = true;
    m_HudObject = m_Builder ? m_Builder->GetCharaHudObj() : Handle<Node>();
    if (m_HudObject) {
        m_HudObject->SetParent(parent, Keep::Local);
        m_HudObject->SetLocalPosition(offset);
        m_PartsLink = m_HudObject->AddComponent<TownCharaSpeechHud>();
        m_PartsLink->SetMessageID(messageID, charaID);
    }
    // The tap sound plays even when no hud could be had.
    GameSystem::Inst()->SoundMng()->PlaySE(eSoundSeListDB::TOWN_CHARA_ICON_TAP, {}, 1);
}

void TownPartsCharaHud::GiveBack() {
    if (m_HudObject && m_Builder) {
        m_Builder->ReleaseCharaHudObj(m_HudObject);
    }
    // Emptied so that a Destory after the normal end does not release the hud twice.
    m_HudObject = {};
    m_PartsLink = {};
}

bool TownPartsCharaHud::PartsUpdate() {
    // With no hud the link is empty, and the action ends on its first update.
    if (m_PartsLink && m_PartsLink->IsPlaying()) {
        return true;
    }
    GiveBack();
    m_Active = false;
    return false;
}

void TownPartsCharaHud::Destory() {
    GiveBack();
}
