/*
 * Names the fields of the texture list and its entries.
 */
#include "engine/core/model/CibHandler.h"

FIELDS(CibInfo, m_Name, m_PixelFormat, m_bRepeatU, m_bRepeatV);
FIELDS(CibHandler, m_CibInfoArray);
