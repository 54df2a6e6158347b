/*
 * Lists the enumerators and members of the comic's script, picture and motion tables for the table
 * macros. A row type nested in another record has its own list, so each list names only direct
 * members.
 */
#include "comic/tables/ComicTables.h"

ENUM(eComicActionCurveType, None, Linear, EaseIn, EaseOut, EaseInOut);
ENUM(eComicActionElementType, Position, Rotate, Scale, Color, ShakeRandom, ShakeX, ShakeY);

FIELDS(ComicScriptDB_Data, m_CommandName, m_Args);
FIELDS(ComicScriptDB_Param, m_ComicName, m_Datas);
FIELDS(ComicScriptDB, m_Params);
FIELDS(ComicSpriteListDB_Data, m_RefName, m_ResourceName, m_X, m_Y, m_CellNo);
FIELDS(ComicSpriteListDB_Param, m_ComicName, m_Datas);
FIELDS(ComicSpriteListDB, m_Params);
FIELDS(ComicActionListDB_Data, m_Sec, m_CurveType, m_ElementType, m_Args);
FIELDS(ComicActionListDB_Param, m_ActionName, m_Datas);
FIELDS(ComicActionListDB, m_Params);
