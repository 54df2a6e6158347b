#pragma once

#include "platform/core/Reflection.h"

/// The saved sort choice of one list.
struct UISortParam {
    RECORD(UISortParam);

    /// The sort key.
    uint16_t m_Value = 0;
    uint16_t m_OrderType = 0;

    void Clear() { *this = {}; }
};

/// The saved filter choice of one list: a word of flags for each type of filter. Bit 0 means "all".
struct UIFilterParam {
    RECORD(UIFilterParam);

    static constexpr int FILTER_TYPE_MAX = 12;
    static constexpr int64_t SHOW_ALL = 1;

    UIFilterParam() : UIFilterParam(0) {}
    explicit UIFilterParam(int64_t word) : m_BitFlgs(FILTER_TYPE_MAX, word) {}

    std::vector<int64_t> m_BitFlgs;

    void Clear() { *this = UIFilterParam(); }
    int GetTypeNum() const { return FILTER_TYPE_MAX; }
    /// An unknown type filters nothing out: it has every flag, and ignores changes. Bits count modulo 64.
    bool HasFlag(int typeIndex, int bitIndex) const;
    void SetFlag(int typeIndex, int bitIndex, bool isOn);
    /// Returns the flag afterwards.
    bool ToggleFlg(int typeIndex, int bitIndex);
};
