/*
 * Plays a character's speech bubble and lets a new bubble cut the previous one short. SetMessageID
 * fills in the text, requests the voice and starts the opening motion; Update then steps through
 * opening, voice or silent wait, pause after the voice and closing motion, and rests at step 4.
 * The controller remembers the latest bubble taken from the pool and cancels it when another is
 * taken.
 */
#include "town/world/TownCharaSpeechHud.h"

#include "assets/sound/VoiceController.h"
#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/tables/TweetListDB.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "town/world/TownResourceObjectData.h"

FIELDS(TownCharaSpeechHud);

namespace {

/// A cue name shorter than this names no voice.
constexpr size_t MIN_CUE_NAME = 2;
/// Beyond every wait of the steps.
constexpr float CANCELLED = 1000.0f;

} // namespace

void TownCharaSpeechHud::OnCreate() {
    m_PlayAnime = GetNode()->GetComponentInChildren<ClipPlayer>(Inactive::Include);
    m_AnimeTable = m_PlayAnime ? m_PlayAnime->States() : std::vector<Ref<ClipState>>{};
    m_Step = 0;
}

void TownCharaSpeechHud::SetMessageID(int messageID, int charaID) {
    const DatabaseManager& db = DatabaseManager::Current();
    const eCharaNamedType person = CharacterListDB_Ext::GetNamedType(db.CharaListDB(), charaID);
    const TweetListDB_Param& line = TweetListDB_Ext::GetParam(db.GetTweetListDB(person), messageID);
    if (const auto text = GetNode()->GetComponentInChildren<Text>(Inactive::Include)) {
        text->SetText(line.m_Text);
    }
    // -1 means no voice, which makes step 1 wait by time instead.
    m_VoicePlayID = -1;
    if (line.m_VoiceCueName.size() >= MIN_CUE_NAME) {
        m_VoicePlayID = GameSystem::Inst()->VoiceCtrl()->Request(person, line.m_VoiceCueName, {}, {}, true);
    }
    PlayMotion(0);
}

void TownCharaSpeechHud::PlayMotion(int index) {
    if (m_PlayAnime && HasIndex(m_AnimeTable, index)) {
        m_PlayAnime->Play(m_AnimeTable[size_t(index)]->name);
    }
}

bool TownCharaSpeechHud::IsMotionPlaying() const {
    return m_PlayAnime && m_PlayAnime->IsPlaying();
}

// Clearing the id sends step 1 into its silent branch, where the large time ends the wait at once;
// with the id kept, the voice branch would reset the time and add the pause. An opening motion
// still plays out first, and the closing one follows.
void TownCharaSpeechHud::CancelPlay() {
    if (m_VoicePlayID != -1) {
        GameSystem::Inst()->VoiceCtrl()->StopRequest(m_VoicePlayID);
        m_VoicePlayID = -1;
    }
    m_TimeUp = CANCELLED;
}

// Without a clip player no motion counts as playing, so steps 0 and 3 pass at once.
void TownCharaSpeechHud::Update() {
    switch (m_Step) {
    case 0:
        if (!IsMotionPlaying()) {
            m_Step = 1;
        }
        break;
    case 1:
        if (m_VoicePlayID == -1) {
            m_TimeUp += Time::Delta();
            if (m_TimeUp >= SILENT_TIME) {
                PlayMotion(1);
                m_Step = 3;
            }
        } else if (!GameSystem::Inst()->VoiceCtrl()->IsPlaying(m_VoicePlayID)) {
            m_TimeUp = 0;
            m_Step = 2;
        }
        break;
    case 2:
        m_TimeUp += Time::Delta();
        if (m_TimeUp >= AFTER_VOICE_TIME) {
            PlayMotion(1);
            m_Step = 3;
        }
        break;
    case 3:
        if (!IsMotionPlaying()) {
            m_Step = 4;
        }
        break;
    default: break;
    }
}

Handle<Node> TownHudMessageControll::GetHudObject(TownResourceObjectData& pool, int type) {
    const Handle<Node> object = pool.GetNextObjectInCache(type);
    if (m_PriFirstHud) {
        if (const auto before = m_PriFirstHud->GetComponentInChildren<TownCharaSpeechHud>(Inactive::Include)) {
            before->CancelPlay();
        }
    }
    m_PriFirstHud = object;
    return object;
}

void TownHudMessageControll::ReleaseHudObject(TownResourceObjectData& pool, const Handle<Node>& object) {
    // Forgotten before it goes back, so the next GetHudObject doesn't cancel a bubble already
    // returned. Freeing an older bubble leaves the latest one remembered.
    if (m_PriFirstHud == object) {
        m_PriFirstHud = {};
    }
    pool.FreeObjectInCache(object);
}
