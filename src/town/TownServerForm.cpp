/*
 * Lists the fields of the grid text's records for reflection.
 */
#include "town/TownServerForm.h"

namespace TownServerForm {

FIELDS(DataChunk, m_Ver, m_DataType, m_Data);
FIELDS(Build, m_Table);
FIELDS(DebugPlay, m_DebugPlay, m_Level, m_PlayTimes);

} // namespace TownServerForm
