#pragma once

#include <cstdint>

namespace CommonLogic {

/// The xorshift128 generator. Every new one gives the same sequence: it scrambles data, it does not roll dice.
class XorShift {
public:
    void SetS(uint32_t t0, uint32_t t1, uint32_t t2, uint32_t t3) {
        x = t0;
        y = t1;
        z = t2;
        w = t3;
    }

    uint32_t Get() {
        const uint32_t t = x ^ (x << 11);
        SetS(y, z, w, w ^ (w >> 19) ^ t ^ (t >> 8));
        return w;
    }

private:
    uint32_t x = 0x58E5DD97;
    uint32_t y = 0x70F9F573;
    uint32_t z = 0xF088DB2A;
    uint32_t w = 0x8DC611D2;
};

} // namespace CommonLogic
