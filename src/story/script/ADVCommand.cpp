/*
 * Converts between a table row, whose arguments are separately named fields, and a command that
 * holds them as an array. One list of member pointers serves both directions, so each slot returns
 * to the field it came from.
 */
#include "story/script/ADVCommand.h"

#include "story/tables/ScriptData.h"

namespace {

using Row = ScriptData_FuncParam;

constexpr std::pair<int Row::*, std::string Row::*> SLOTS[ADVCommand::ARG_MAX] = {
    {&Row::argType1, &Row::m_value1}, {&Row::argType2, &Row::m_value2}, {&Row::argType3, &Row::m_value3},
    {&Row::argType4, &Row::m_value4}, {&Row::argType5, &Row::m_value5}, {&Row::argType6, &Row::m_value6}};

} // namespace

ADVCommand::ADVCommand(const ScriptData_FuncParam& row) : param{row.funcName, row.argNum, {}} {
    // All six slots are copied, whatever the row's argument count says.
    for (int i = 0; i < ARG_MAX; ++i) {
        param.argParam[i] = {row.*SLOTS[i].first, row.*SLOTS[i].second};
    }
}

ScriptData_FuncParam ADVCommand::ToRow() const {
    Row row;
    row.funcName = param.FuncName;
    row.argNum = param.ArgNum;
    for (int i = 0; i < ARG_MAX; ++i) {
        row.*SLOTS[i].first = param.argParam[i].ArgType;
        row.*SLOTS[i].second = param.argParam[i].value;
    }
    return row;
}
