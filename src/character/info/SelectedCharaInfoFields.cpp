/*
 * Writes titled text fields and keeps the surrounding layout up to date after a voice name
 * changes. SetCharacterVoiceName starts a countdown that Update works off, one layout mark per
 * frame.
 */
#include "character/info/SelectedCharaInfoFields.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "ui/widgets/marks/HaveImageTitle.h"

FIELDS(SelectedCharaInfoHaveTitleField, m_title);
FIELDS(SelectedCharaInfoHaveTitleTextField, m_text);
FIELDS(SelectedCharaInfoCharacterVoiceNameField);
FIELDS(SelectedCharaInfoProfileMessageField);

void SelectedCharaInfoHaveTitleTextField::SetText(std::string_view text) {
    if (m_text) {
        m_text->SetText(text);
    }
}

void SelectedCharaInfoCharacterVoiceNameField::SetCharacterVoiceName(std::string_view text) {
    SetText(DatabaseManager::Current().GetTextCommon(eText_CommonDB::ProfileProfileCharacterVoiceTextHead) +
            std::string(text));
    // Set anew and not added to: a second name after 10 frames starts again at 30, so marking ends
    // 30 updates after the last change.
    m_Frames = REBUILD_FRAMES;
}

void SelectedCharaInfoCharacterVoiceNameField::Update() {
    if (m_Frames < 1) {
        return;
    }
    // A line with fewer than PANEL_DEPTH parents marks the topmost one.
    Node* panel = GetNode();
    for (int i = 0; i < PANEL_DEPTH && panel && panel->ParentOrNull(); ++i) {
        panel = panel->ParentOrNull();
    }
    Layout::MarkDirty(panel);
    --m_Frames;
}
