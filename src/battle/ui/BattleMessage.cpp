/*
 * Shows battle texts, two of them for a limited time. Messages queue up, the front one being on
 * screen until its time runs out and the next takes over. The skill name window hides itself by
 * its own timer, and the description stays until replaced.
 */
#include "battle/ui/BattleMessage.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "platform/ui/Text.h"
#include "ui/widgets/text/ScrollText.h"

FIELDS(BattleMessage, m_TextObj);
REQUIRED(BattleMessage, m_TextObj);
FIELDS(UniqueSkillNameWindow, m_NameTextObj, m_RubyTextObj, m_LvTextObj);
REQUIRED(UniqueSkillNameWindow, m_NameTextObj, m_RubyTextObj, m_LvTextObj);
FIELDS(BattleDescription, m_Text, m_ScrollText);
REQUIRED(BattleDescription, m_Text);

void BattleMessage::Setup() {
    m_MessageList.clear();
    m_DispTime = 0;
    GetNode()->SetActive(false);
}

void BattleMessage::SetMessage(std::string_view text, bool stack) {
    if (text.empty()) {
        return;
    }
    // While A shows, stacking B leaves A up and B waiting. Unstacked, B empties the list, so it
    // shows at once with a fresh timer.
    if (!stack) {
        m_MessageList.clear();
    }
    if (m_MessageList.empty()) {
        m_TextObj->SetText(text);
        m_DispTime = 0;
    }
    m_MessageList.emplace_back(text);
    GetNode()->SetActive(true);
}

// The view points into the queue's front string, so it must not be kept once the queue changes.
std::string_view BattleMessage::ShownMessage() const {
    return m_MessageList.empty() ? std::string_view{} : std::string_view{m_MessageList.front()};
}

void BattleMessage::Update() {
    if (m_MessageList.empty()) {
        return;
    }
    m_DispTime += Time::Delta();
    if (m_DispTime <= DISPLAY_TIME_MAX) {
        return;
    }
    m_MessageList.erase(m_MessageList.begin());
    // Restarting from zero gives the next message its full time.
    m_DispTime = 0;
    if (m_MessageList.empty()) {
        GetNode()->SetActive(false);
        return;
    }
    m_TextObj->SetText(m_MessageList.front());
}

void UniqueSkillNameWindow::Setup() {
    m_DisplayTimeCount = 0;
    GetNode()->SetActive(false);
}

void UniqueSkillNameWindow::SetText(std::string_view name, std::string_view ruby, int Lv) {
    GetNode()->SetActive(true);
    // An empty name or ruby hides its own text object, while the level is written regardless.
    m_NameTextObj->GetNode()->SetActive(!name.empty());
    m_NameTextObj->SetText(name);
    m_RubyTextObj->GetNode()->SetActive(!ruby.empty());
    m_RubyTextObj->SetText(ruby);
    m_LvTextObj->SetText(DatabaseManager::Current().GetTextCommon(eText_CommonDB::Lv) + std::to_string(Lv));
}

void UniqueSkillNameWindow::Update() {
    m_DisplayTimeCount += Time::Delta();
    if (m_DisplayTimeCount > DISPLAY_TIME_MAX) {
        m_DisplayTimeCount = 0;
        GetNode()->SetActive(false);
    }
}

void BattleDescription::SetText(std::string_view text) {
    // The scroller is optional, unlike the text.
    if (m_ScrollText) {
        m_ScrollText->ResetScroll();
    }
    std::string line(text);
    // Breaks are removed without a space, so "ab", a break and "cd" become "abcd".
    std::erase(line, '\n');
    m_Text->SetText(line);
}
