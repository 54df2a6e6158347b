/*
 * Loading fails at the first node handler whose Check fails, and the error names the clip, that
 * node's target and the reason.
 */
#include "engine/core/animation/CabHandler.h"

FIELDS(CabAnimEvent, m_Frame, m_iParam);
FIELDS(CabHandler, m_Name, m_NumOfKeyframe, m_BaseFPS, m_AnimTimeBySec, m_AnimNodeHandlerArray, m_AnimEvArray);

Status CabHandler::OnLoaded() {
    for (const CabAnimNodeHandler& node : m_AnimNodeHandlerArray) {
        if (const Status status = node.Check(); !status)
            return Failure{fmt::format("{}, for {}: {}", m_Name, node.m_Target.m_TargetName, status.Error())};
    }
    return {};
}
