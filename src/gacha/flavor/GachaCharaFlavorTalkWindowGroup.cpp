/*
 * Shows a character's name and flavour text in a talk box that turns its own pages. SetCharaID
 * must come before Open, which looks up both texts by that ID. Open also switches auto mode off,
 * and EndVoice switches it on once the caller knows that the voice is over.
 */
#include "gacha/flavor/GachaCharaFlavorTalkWindowGroup.h"

#include "character/tables/CharacterFlavorTextDB.h"
#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"

FIELDS(GachaCharaFlavorTalkWindowGroup);

namespace {

constexpr float SECONDS_SHOWN_AFTER_VOICE = 3;

} // namespace

void GachaCharaFlavorTalkWindowGroup::Open() {
    UIGroup::Open();
    // The box is found and set up on the first Open only; the parser, settings and texts are
    // applied on each one.
    if (!m_TalkWindow) {
        m_TalkWindow = GetNode()->GetComponentInChildren<ADVTalkCustomWindow>();
        m_TalkWindow->Setup();
    }
    m_Parser->Setup(nullptr, m_TalkWindow);
    m_TalkWindow->SetupParser(m_Parser);
    ConfigureTalkWindow();

    const DatabaseManager& db = DatabaseManager::Current();
    m_TalkWindow->SetTalker(CharacterListDB_Ext::GetParam(db.CharaListDB(), m_CharaId).m_Name);
    m_TalkWindow->SetText(CharacterFlavorTextDB_Ext::GetFlavorText(db.CharaFlavorTextDB(), m_CharaId),
                          ADVTalkCustomWindow::eTextState::Start);
}

void GachaCharaFlavorTalkWindowGroup::ConfigureTalkWindow() {
    ADVTalkCustomWindow& box = *m_TalkWindow;
    box.SetForceDisactiveAutoIcon(true);
    box.EnableAuto(false);
    box.SetAutoWait(SECONDS_SHOWN_AFTER_VOICE);
    box.SetIsActiveTapToAutoCancelBreak(false);
    box.SetAutoPage(true);
    box.SetIsActiveTapToNextPage(false);
    box.SetIsActiveTapToProgressSkip(false);
    box.SetAutoPageWait(0);
    box.SetHeightVariable(false);
    box.SetTapToStartOverRowProgress(false);
}

void GachaCharaFlavorTalkWindowGroup::GoNext() {
    // Until the first Open there is no box, and a tap is dropped.
    if (m_TalkWindow)
        m_TalkWindow->OnClickScreen();
}
