#pragma once

struct ScriptData_FuncParam;

/// The type codes of a row's arguments. The two after String are texts as well.
enum class eADVArgType {
    Int8 = 1,
    Int16,
    Int32,
    Int64,
    UInt8,
    UInt16,
    UInt32,
    UInt64,
    Float,
    Double,
    String,
    LastString = 13,
};

/// A row of a script, with its six slots as a list.
struct ADVCommand {
    static constexpr int ARG_MAX = 6;

    struct ArgParam {
        int ArgType = 0;
        std::string value;
    };
    struct Param {
        std::string FuncName;
        int ArgNum = 0;
        std::array<ArgParam, ARG_MAX> argParam;
    };

    ADVCommand() = default;
    explicit ADVCommand(const ScriptData_FuncParam& row);
    ScriptData_FuncParam ToRow() const;

    /// The text of a slot, counted from 0, whatever its type.
    const std::string& Arg(int index) const { return param.argParam[index].value; }

    Param param;
};
