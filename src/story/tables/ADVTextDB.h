#pragma once

#include "data/master/Table.h"

struct ADVTextDB_Param {
    RECORD(ADVTextDB_Param);

    bool HasVoice() const { return !m_voiceLabel.empty() && m_voiceLabel != "-1"; }

    uint32_t m_id = 0;
    /// "name$character", a story character's id, or a bare name.
    std::string m_charaName;
    std::string m_text;
    std::string m_voiceLabel;
};

/// The lines of one story. The row at position k has id k.
class ADVTextDB : public IndexedTable<ADVTextDB_Param, &ADVTextDB_Param::m_id> {
    RECORD(ADVTextDB, Asset);
};
