/*
 * Runs one spoken line in steps. Play or PlayVoiceOnly picks the character and Begin starts the
 * loading; Update then moves on to the voice once the picture is loaded, to the closing animations
 * once the voice has ended, and to Finish once those are over. OnComplete should be set before
 * either call, because it can run within it.
 */
#include "ui/widgets/text/SpecialTweet.h"

#include "assets/sound/SoundUtility.h"
#include "assets/sound/VoiceController.h"
#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/tables/TweetListDB.h"
#include "data/player/UserCharacterData.h"
#include "data/player/UserDataManager.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/overlays/LoadingUI.h"
#include "ui/widgets/pictures/CharaPictures.h"

FIELDS(SpecialTweet, m_CharaIllust, m_DarkBG, m_CharaAnim, m_TextAnim, m_TalkText);
REQUIRED(SpecialTweet, m_CharaIllust, m_DarkBG, m_CharaAnim, m_TextAnim, m_TalkText);
METHODS(SpecialTweet, OnClickSkipButtonCallBack);

namespace {

eCharaNamedType PersonOf(int charaID) {
    return CharacterListDB_Ext::GetNamedType(DatabaseManager::Current().CharaListDB(), charaID);
}

} // namespace

void SpecialTweet::Play(int64_t mngID, int tweetID) {
    if (!SelectCharacter(mngID)) {
        return;
    }
    const TweetListDB_Param& line =
        TweetListDB_Ext::GetParam(DatabaseManager::Current().GetTweetListDB(PersonOf(m_CharaID)), tweetID);
    // This flag tells Speak which voice to request: by the cue name when false, by m_VoiceID when
    // true.
    m_IsVoiceOnly = false;
    m_VoiceCueName = line.m_VoiceCueName;
    Begin(line.m_Text);
}

void SpecialTweet::PlayVoiceOnly(int64_t mngID, eSoundVoiceListDB voiceID) {
    if (!SelectCharacter(mngID)) {
        return;
    }
    m_IsVoiceOnly = true;
    m_VoiceCueName.clear();
    m_VoiceID = voiceID;
    // The empty text also keeps the text animation from playing, in Speak and in PlayOut alike.
    Begin("");
}

// When it returns false, OnComplete has already run and the step is unchanged, so the caller must
// stop there.
bool SpecialTweet::SelectCharacter(int64_t mngID) {
    const Ref<UserCharacterData> character = GameSystem::Inst()->UserDataMng()->GetUserCharaData(mngID);
    if (!character) {
        OnComplete();
        return false;
    }
    m_CharaID = character->Param()->CharaID();
    return true;
}

void SpecialTweet::Begin(std::string_view text) {
    GetNode()->SetActive(true);
    m_TalkText->SetText(text);
    m_CharaIllust->Apply(m_CharaID, true, CharaIllust::eCharaIllustType::Bust);
    if (const auto& loading = GameSystem::Inst()->GetLoadingUI()) {
        loading->Open(LoadingUI::eDisplayMode::NowLoadingOnly);
    }
    m_DarkBG->PlayIn();
    // Only WaitForVoice adds to this, so the time spent loading does not count towards SKIP_TIME.
    m_TimeCount = 0;
    m_Step = eStep::Loading;
}

void SpecialTweet::Update() {
    if (m_Step == eStep::Loading && m_CharaIllust->IsDoneLoad()) {
        Speak();
    } else if (m_Step == eStep::Play) {
        WaitForVoice();
    } else if (m_Step == eStep::PlayOut && m_CharaAnim->IsEnd() && m_TextAnim->IsEnd()) {
        Finish();
    }
}

void SpecialTweet::Speak() {
    const GameSystem& game = *GameSystem::Inst();
    if (const auto& loading = game.GetLoadingUI(); loading && loading->IsOverlay()) {
        loading->Close();
    }
    m_CharaAnim->PlayIn();
    // PlayOut makes the same test, so the text animation plays out only if it has played in.
    if (!m_TalkText->GetText().empty()) {
        m_TextAnim->PlayIn();
    }
    if (m_IsVoiceOnly) {
        const auto [selector, label] = SoundUtility::GetCharaSelector(m_CharaID);
        m_ReqVocieID = game.VoiceCtrl()->Request(PersonOf(m_CharaID), m_VoiceID, selector, label, true);
    } else {
        m_ReqVocieID = game.VoiceCtrl()->Request(PersonOf(m_CharaID), m_VoiceCueName, {}, {}, true);
    }
    m_Step = eStep::Play;
}

void SpecialTweet::WaitForVoice() {
    m_TimeCount += Time::Delta();
    // A voice of 0.8 seconds leaves after just over 2, one of 5 seconds when it ends. With an id
    // of -1 this never holds, and only a call to PlayOut, such as a skip makes, moves on.
    if (m_ReqVocieID != -1 && m_TimeCount > SKIP_TIME && !GameSystem::Inst()->VoiceCtrl()->IsPlaying(m_ReqVocieID)) {
        PlayOut();
    }
}

void SpecialTweet::PlayOut() {
    m_CharaAnim->PlayOut();
    if (!m_TalkText->GetText().empty()) {
        m_TextAnim->PlayOut();
    }
    m_DarkBG->PlayOut();
    m_Step = eStep::PlayOut;
}

void SpecialTweet::Finish() {
    m_DarkBG->Hide();
    m_CharaAnim->Hide();
    m_TextAnim->Hide();
    GetNode()->SetActive(false);
    // Cleared before OnComplete, so that a callback may start the next line at once. Done
    // afterwards, it would wipe out the Loading step that Begin had just set.
    m_Step = eStep::None;
    OnComplete();
}

void SpecialTweet::OnClickSkipButtonCallBack() {
    // A skip counts only while the voice step runs, without waiting for SKIP_TIME. During loading
    // there is nothing to play out yet, and during PlayOut the animations would start over.
    if (m_Step == eStep::Play) {
        PlayOut();
    }
}
