#pragma once

#include "data/master/Table.h"
#include "story/StoryEnums.h"

/// One step of a motion.
struct ADVMotionListDB_Data {
    RECORD(ADVMotionListDB_Data);

    eADVMotAction m_Action{};
    /// An offset from the picture's home position, or a scale.
    float m_X = 0;
    float m_Y = 0;
    float m_Duration = 0;
    eADVCurveType m_EaseType{};
    /// Not 0: the next step starts when this one completes.
    int8_t m_WaitEnd = 0;
};

struct ADVMotionListDB_Param {
    RECORD(ADVMotionListDB_Param);

    std::string m_MotionID;
    std::vector<ADVMotionListDB_Data> m_Datas;
};

/// The hops, nods and shivers of standing pictures.
class ADVMotionListDB : public IndexedTable<ADVMotionListDB_Param, &ADVMotionListDB_Param::m_MotionID> {
    RECORD(ADVMotionListDB, Asset);
};
