#pragma once

enum eAnimControlType : int {
    eAnimControl_Invalid = -1,
    eAnimControl_Linear,
    eAnimControl_Bool,
    eAnimControl_Constant,
    eAnimControl_Cubic,
};

struct CabKeyData {
    RECORD(CabKeyData);

    /// For the segment that starts here.
    eAnimControlType m_CtrlType = eAnimControl_Linear;
    float m_Frame = 0;
    float m_Value = 0;
    /// The tangents arriving and leaving, for each segment and not for each frame.
    float m_LeftDerivative = 0;
    float m_RightDerivative = 0;
};

class CabCurve {
    RECORD(CabCurve);

    /// Level beyond its first and last keys. Exactly on a key, the segment used last is kept if it ends there.
    float CalcValue(float keyframe) const;
    /// Whether CalcValue can work with the keys.
    Status Check() const;

    std::vector<CabKeyData> m_KeyDatas;

private:
    void UpdateProcessIndex(float keyframe) const;

    /// The key that starts the segment used last.
    mutable int m_ProcessIdx = 0;
};
