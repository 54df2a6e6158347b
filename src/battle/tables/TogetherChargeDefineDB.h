#pragma once

#include "data/master/Table.h"

struct TogetherChargeDefineDB_Param {
    RECORD(TogetherChargeDefineDB_Param);

    float m_Value = 0;
};

/// What each eSkillContentType adds to the together gauge, by position.
class TogetherChargeDefineDB : public Table<TogetherChargeDefineDB_Param> {
    RECORD(TogetherChargeDefineDB, Asset);
};
