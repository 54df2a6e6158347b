/*
 * Tests and changes single filter flags, each a bit in the 64-bit word of its filter type.
 */
#include "data/save/UIListParams.h"

FIELDS(UISortParam, m_Value, m_OrderType);
FIELDS(UIFilterParam, m_BitFlgs);

namespace {

int64_t Bit(int index) {
    // The mask keeps the shift within 0 to 63: index 64 means bit 0, and -1 means bit 63.
    return static_cast<int64_t>(uint64_t{1} << (index & 63));
}

} // namespace

bool UIFilterParam::HasFlag(int typeIndex, int bitIndex) const {
    return !HasIndex(m_BitFlgs, typeIndex) || (m_BitFlgs[typeIndex] & Bit(bitIndex)) != 0;
}

void UIFilterParam::SetFlag(int typeIndex, int bitIndex, bool isOn) {
    if (!HasIndex(m_BitFlgs, typeIndex))
        return;
    int64_t& word = m_BitFlgs[typeIndex];
    word = isOn ? word | Bit(bitIndex) : word & ~Bit(bitIndex);
}

bool UIFilterParam::ToggleFlg(int typeIndex, int bitIndex) {
    SetFlag(typeIndex, bitIndex, !HasFlag(typeIndex, bitIndex));
    // Read back rather than computed: for an unknown type the change is ignored and this stays
    // true.
    return HasFlag(typeIndex, bitIndex);
}
