#pragma once

#include "data/master/Table.h"
#include "story/StoryEnums.h"

struct ADVEmotionListDB_Param {
    RECORD(ADVEmotionListDB_Param);

    std::string m_EmotionID;
    std::string m_EffectID;
    eADVEmotionPosition m_DefaultPosition{};
    /// 1 or more loops; otherwise the effect plays once and holds its end.
    int8_t m_Loop = 0;
};

/// The marks that appear beside a character's head.
class ADVEmotionListDB : public IndexedTable<ADVEmotionListDB_Param, &ADVEmotionListDB_Param::m_EmotionID> {
    RECORD(ADVEmotionListDB, Asset);
};
