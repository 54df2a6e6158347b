#pragma once

#include "engine/core/animation/CabAnimNodeHandler.h"

struct CabAnimEvent {
    RECORD(CabAnimEvent);

    float m_Frame = 0;
    /// For the listeners; the packer gives every event at least four.
    std::vector<int> m_iParam = std::vector<int>(4);
};

/// A keyframe clip: it animates all of a model but its joints.
class CabHandler : public Asset {
    RECORD(CabHandler, Asset);

    /// Refuses curves that could not be played.
    Status OnLoaded() override;
    int LastFrame() const { return std::max(m_NumOfKeyframe - 1, 0); }

    /// "model@key"; may be empty.
    std::string m_Name;
    int m_NumOfKeyframe = 0;
    int m_BaseFPS = 0;
    float m_AnimTimeBySec = 0;
    std::vector<CabAnimNodeHandler> m_AnimNodeHandlerArray;
    std::vector<CabAnimEvent> m_AnimEvArray;
};
