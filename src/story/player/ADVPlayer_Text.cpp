#include "story/player/ADVPlayer.h"
#include "story/script/ScriptPlayer.h"
#include "story/stage/ADVCaption.h"
#include "story/stage/ADVSoundManager.h"
#include "story/stage/StandPicManager.h"
#include "story/ui/ADVCalcText.h"
#include "story/ui/ADVNovel.h"
#include "story/ui/ADVNovelCaption.h"
#include "story/ui/ADVTalkWindow.h"
#include "story/ui/ADVUI.h"

const ADVTextDB_Param* ADVPlayer::LoadLine(uint32_t textID) {
    const ADVTextDB_Param* line = m_ScriptPlayer->TextDB().Find(textID);
    if (!line) {
        return nullptr;
    }
    // Each line starts with the parser's tap flag cleared. A tap that showed the rest of the last line set it, and only
    // a tap that ends a waiting line clears it; a line that auto mode ended would leave it set, and the new line's tags
    // would then act as if tapped through (a move jumping to its place).
    m_Parser->SetTapWaitWithTapFlag(false);
    m_TextCount = 0;
    m_TextCountTimer = 0;
    m_TalkText = line->m_text;
    ADVTalker talker = ParseTalker(line->m_charaName);
    m_TalkerCharaID = std::move(talker.charaID);
    m_TalkerText = std::move(talker.name);
    return line;
}

std::optional<std::string> ADVPlayer::GetTalkerADVCharaID(uint32_t textID) {
    return LoadLine(textID) ? m_TalkerCharaID : std::nullopt;
}

void ADVPlayer::CharaTalk(uint32_t textID, bool fullVoice) {
    const ADVTextDB_Param* line = LoadLine(textID);
    if (!line) {
        return;
    }
    const std::string charaID = m_TalkerCharaID.value_or("");
    const std::string cueName = line->HasVoice() ? line->m_voiceLabel : "";
    if (fullVoice) {
        m_SoundManager->PlayVOICEFullVoice(cueName, true);
    } else {
        PlayCharaVoice(charaID, cueName, true);
    }
    m_StandPicManager->SetAsLastSibling(charaID);
    m_StandPicManager->HighlightTalker(m_TalkerCharaID);
    m_UI->SetTextMode(ADVUI::eTextMode::TalkWindow);
    m_UI->talkWindow()->SetTalker(m_TalkerText);
    m_UI->talkWindow()->SetText(m_TalkText, ADVTalkWindow::eTextState::Start);
    OpenTalk();
    m_NovelTextState = eNovelTextState::Progress;
}

void ADVPlayer::PlayCharaVoice(const std::string& charaID, const std::string& cueName, bool isTalkText) {
    const ADVCharacterListDB_Param& chara = GetADVCharacterParam(charaID);
    if (chara.m_NamedType != eCharaNamedType::None) {
        m_SoundManager->PlayVOICE(chara.m_NamedType, cueName, isTalkText);
    } else if (!chara.m_CueSheet.empty()) {
        m_SoundManager->PlayVOICE(chara.m_CueSheet, cueName, isTalkText);
    }
}

void ADVPlayer::AddNovelText(uint32_t textID) {
    if (!LoadLine(textID)) {
        return;
    }
    m_StandPicManager->SetAsLastSibling(m_TalkerCharaID.value_or(""));
    m_UI->novel()->Open();
    m_UI->SetTextMode(ADVUI::eTextMode::Novel);
    const Handle<ADVNovelCaption> paragraph = m_UI->novel()->AddText();
    m_RubyList.clear();
    paragraph->CalcSize(m_Parser->ParseAll(m_TalkText, false, false, nullptr, m_RubyList));
    m_NovelTextState = eNovelTextState::Progress;
}

void ADVPlayer::PlayCaption(uint32_t textID) {
    if (const ADVTextDB_Param* line = m_ScriptPlayer->TextDB().Find(textID)) {
        m_Caption->Play(line->m_text);
    }
}

bool ADVPlayer::IsTextRevealed() const {
    return m_TextCount >= Utf16::Length(m_TalkText);
}

void ADVPlayer::RevealNovelText() {
    const bool isTimed = m_TextProgressPerSec > 0 && !m_StrongTextFlag;
    int target = INT32_MAX;
    if (isTimed) {
        // Tags move the count; only the fraction is the timer's own.
        m_TextCountTimer = Repeat(m_TextCountTimer, 1) + m_TextCount + Time::Delta() * m_TextProgressPerSec;
        target = TruncToInt(m_TextCountTimer);
    }
    while (m_TextCount < target && !IsTextRevealed()) {
        if (StepNovelText() && isTimed) {
            m_TextCountTimer = m_TextCount;
            break;
        }
    }
    // Also when there was nothing to reveal: an empty line goes on at once to wait for its voice, then for the tap
    // that ends it, rather than staying in a reveal with nothing left to show.
    if (IsTextRevealed()) {
        m_NovelTextState = eNovelTextState::VoiceWait;
    }
}

bool ADVPlayer::StepNovelText() {
    ADVNovel& novel = *m_UI->novel();
    bool breaks = false;
    m_RubyList.clear();
    novel.SetText(m_Parser->Parse(m_TalkText, m_TextCount, m_msgEventList, true, true, breaks,
                                  novel.LastCaption()->CalcTextObj(), m_RubyList));
    for (const RubyData& ruby : m_RubyList) {
        SetRubyNovel(ruby);
    }
    return breaks;
}

void ADVPlayer::SkipTextProgress() {
    if (IsNovelMode()) {
        while (!IsTextRevealed()) {
            StepNovelText();
        }
    } else if (m_UI->talkWindow()->TextState() == ADVTalkWindow::eTextState::Progress) {
        m_UI->talkWindow()->SkipTextProgress();
    }
    m_WaitTimer = 0;
    m_NovelTextState = eNovelTextState::TapWait;
}

void ADVPlayer::FlushText() {
    m_SoundManager->StopTalkVoice();
    AddBackLogText();
    m_NovelTextState = eNovelTextState::None;
    if (IsNovelMode()) {
        m_TalkerText.clear();
        m_TalkText.clear();
        m_TalkerCharaID = "";
    }
}

void ADVPlayer::AddBackLogText() {
    const std::string charaID = m_TalkerCharaID.value_or("");
    if (!IsNovelMode()) {
        const ADVTalkWindow& window = *m_UI->talkWindow();
        return AddBackLogText(charaID, m_TalkerText, window.GetNowDisplayMessage(), window.GetRubyList());
    }
    // A narrated line keeps the rubies of its own paragraph in the back log; the talk window's belong to the last
    // spoken line.
    const Handle<ADVNovelCaption>& paragraph = m_UI->novel()->LastCaption();
    AddBackLogText(charaID, m_TalkerText, m_TalkText, paragraph ? paragraph->GetRubyList() : std::vector<RubyData>());
}

void ADVPlayer::AddBackLogText(const std::string& charaID, const std::string& talker, const std::string& text,
                               const std::vector<RubyData>& rubyList) {
    m_UI->AddBackLogText(charaID, talker, text, rubyList);
}

void ADVPlayer::CreateSkipLogText() {
    for (const int textID : m_ScriptPlayer->GetSkipLogTextList()) {
        const ADVTextDB_Param& line = m_ScriptPlayer->TextDB().Get(textID);
        const ADVTalker talker = ParseTalker(line.m_charaName);
        std::vector<RubyData> rubies;
        const std::string text = m_Parser->ParseAll(line.m_text, false, false, m_UI->GetBackLogCalcText(), rubies);
        m_UI->AddSkipLogText(talker.charaID.value_or(""), talker.name, text, rubies);
    }
}

void ADVPlayer::OpenTalk() {
    m_UI->talkWindow()->Open();
}

void ADVPlayer::CloseTalk() {
    m_UI->talkWindow()->Close();
}

void ADVPlayer::SetRuby(const RubyData& ruby) {
    m_UI->talkWindow()->AddRuby(ruby);
}

void ADVPlayer::SetRubyNovel(const RubyData& ruby) {
    m_UI->novel()->LastCaption()->AddRuby(ruby);
}

void ADVPlayer::NovelInsertLine() {
    m_UI->novel()->AddText();
}

void ADVPlayer::ClearNovelText() {
    m_UI->novel()->ClearText();
}

void ADVPlayer::SetNovelAnchor(eADVAnchor anchor, float x, float y) {
    m_UI->novel()->SetAnchorPosition(anchor, x, y);
}

void ADVPlayer::SetNovelAnchorDefault() {
    m_UI->novel()->SetAnchorPositionDefault();
}

void ADVPlayer::CloseNovel() {
    m_UI->novel()->Close();
}
