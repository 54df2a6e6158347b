#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

/// The reader of what a name server answers to the question of one family's addresses of a name.
namespace NameAnswer {

constexpr uint16_t TYPE_A = 1;
constexpr uint16_t TYPE_CNAME = 5;
constexpr uint16_t TYPE_AAAA = 28;
constexpr uint16_t CLASS_IN = 1;

/// An address as the transfer library takes it, an IPv6 one in its brackets; empty when it cannot be written.
std::string AddressText(int family, const void* bytes);

/// What one family's answer gave.
struct Family {
    /// As the transfer library takes them, an IPv6 address in its brackets, in the answer's order.
    std::vector<std::string> addresses;
    /// Of the records that they came from, and of the aliases that led to them; UINT32_MAX when there are none.
    uint32_t leastTimeToLive = UINT32_MAX;
};

/// The addresses of `type` (A or AAAA) of the name asked in `message`, with those of the aliases that it leads to, read
/// no further than the resolver's `MAX_RECORDS_READ` records, `MAX_ALIASES` aliases and `MAX_ADDRESSES` addresses. Each
/// name of the answer is read once, so that an answer costs no more than its size: one whose every record pointed to a
/// name of 255 bytes, read again for each pass over its aliases, held the resolver's thread a tenth of a second.
Family Read(std::span<const uint8_t> message, uint16_t type);

} // namespace NameAnswer
