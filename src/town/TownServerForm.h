#pragma once

#include "town/UserTownData.h"

/// The town's grid text, which the server keeps as `gridData`: a DataChunk, as JSON in Base64.
namespace TownServerForm {

enum class eDataType { Build, DebugPlay, Dummy };

struct DataChunk {
    RECORD(DataChunk);
    int m_Ver = 0;
    eDataType m_DataType = eDataType::Build;
    /// The record that the type names, again as JSON in Base64.
    std::string m_Data;
};

struct Build {
    RECORD(Build);
    std::vector<UserTownData::BuildObjectUp> m_Table;
};

struct DebugPlay {
    RECORD(DebugPlay);
    bool m_DebugPlay = false;
    int m_Level = 0;
    int64_t m_PlayTimes = 0;
};

} // namespace TownServerForm
