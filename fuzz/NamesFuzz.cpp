// What a name server answers, as the resolver reads it: the addresses of the name asked and of the aliases that it
// leads to, of either family. Whatever the answer holds, what comes out is a few addresses in the transfer library's
// form and a time to keep them within the bound.
#include "platform/web/NameResolver.h"
#include "support/Fuzz.h"

#include <arpa/inet.h>

namespace {

constexpr uint16_t TYPE_A = 1;
constexpr uint16_t TYPE_CNAME = 5;
constexpr uint16_t TYPE_AAAA = 28;
constexpr uint16_t CLASS_IN = 1;
constexpr uint16_t CLASS_CHAOS = 3;

void Put16(Bytes& into, uint16_t value) {
    into.push_back(static_cast<uint8_t>(value >> 8));
    into.push_back(static_cast<uint8_t>(value));
}

void Put32(Bytes& into, uint32_t value) {
    Put16(into, static_cast<uint16_t>(value >> 16));
    Put16(into, static_cast<uint16_t>(value));
}

/// A name written whole, "edge.cdn.example" as its labels and the root.
Bytes Name(std::string_view name) {
    Bytes bytes;
    for (const std::string& label : Strings::Split(name, '.')) {
        bytes.push_back(static_cast<uint8_t>(label.size()));
        bytes.insert(bytes.end(), label.begin(), label.end());
    }
    bytes.push_back(0);
    return bytes;
}

Bytes Pointer(uint16_t at) {
    Bytes bytes;
    Put16(bytes, static_cast<uint16_t>(0xC000 | at));
    return bytes;
}

/// An answer to the question of `name`'s records of `type`, with these records after it.
class Answer {
public:
    Answer(std::string_view name, uint16_t type) {
        Put16(m_Bytes, 0x1234);
        Put16(m_Bytes, 0x8180);
        Put16(m_Bytes, 1);
        Put16(m_Bytes, 0);
        Put32(m_Bytes, 0);
        const Bytes question = Name(name);
        m_Bytes.insert(m_Bytes.end(), question.begin(), question.end());
        Put16(m_Bytes, type);
        Put16(m_Bytes, CLASS_IN);
    }

    /// Where the next record starts.
    uint16_t Size() const { return static_cast<uint16_t>(m_Bytes.size()); }

    Answer& Add(const Bytes& owner, uint16_t type, uint32_t timeToLive, const Bytes& data,
                uint16_t recordClass = CLASS_IN) {
        m_Bytes.insert(m_Bytes.end(), owner.begin(), owner.end());
        Put16(m_Bytes, type);
        Put16(m_Bytes, recordClass);
        Put32(m_Bytes, timeToLive);
        Put16(m_Bytes, static_cast<uint16_t>(data.size()));
        m_Bytes.insert(m_Bytes.end(), data.begin(), data.end());
        const uint16_t count = static_cast<uint16_t>(m_Bytes[6] << 8 | m_Bytes[7]) + 1;
        m_Bytes[6] = static_cast<uint8_t>(count >> 8);
        m_Bytes[7] = static_cast<uint8_t>(count);
        return *this;
    }

    const Bytes& Message() const { return m_Bytes; }

private:
    Bytes m_Bytes;
};

Bytes Ipv4(uint8_t last) {
    return {127, 0, 0, last};
}

Bytes Ipv6(uint8_t last) {
    Bytes bytes(16, 0);
    bytes[15] = last;
    return bytes;
}

void Check(const NameResolver::Found& found, bool isIpv6) {
    if (found.addresses.size() > NameResolver::MAX_ADDRESSES)
        throw std::logic_error(fmt::format("{} addresses read of one answer", found.addresses.size()));
    if (found.timeToLive < std::chrono::seconds(0) || found.timeToLive > NameResolver::MAX_TIME_TO_LIVE)
        throw std::logic_error(fmt::format("addresses kept for {} s", found.timeToLive.count()));
    if (found.addresses.empty() && found.timeToLive != std::chrono::seconds(0))
        throw std::logic_error("no address, kept for a time");
    for (const std::string& address : found.addresses) {
        std::array<uint8_t, 16> bytes{};
        const bool isRead =
            isIpv6 ? address.starts_with('[') && address.ends_with(']') &&
                         inet_pton(AF_INET6, address.substr(1, address.size() - 2).c_str(), bytes.data()) == 1
                   : inet_pton(AF_INET, address.c_str(), bytes.data()) == 1;
        if (!isRead)
            throw std::logic_error(fmt::format("'{}' is not an address of the family asked", address));
    }
}

} // namespace

/// Fair answers of each kind: addresses of the name, an alias written in part as a pointer, more addresses than are
/// taken, and records of another class and another type.
std::vector<Bytes> Fuzz::Seeds() {
    std::vector<Bytes> seeds;
    seeds.push_back(Answer("game.example", TYPE_A).Add(Pointer(12), TYPE_A, 300, Ipv4(1)).Message());

    Answer aliased("pics.example", TYPE_AAAA);
    Bytes alias = Name("edge.cdn");
    alias.pop_back();
    const Bytes suffix = Pointer(12 + 5);
    alias.insert(alias.end(), suffix.begin(), suffix.end());
    const uint16_t edge = aliased.Size() + 12;
    aliased.Add(Pointer(12), TYPE_CNAME, 30, alias);
    aliased.Add(Pointer(edge), TYPE_AAAA, 5, Ipv6(1)).Add(Pointer(edge), TYPE_AAAA, 5, Ipv6(2));
    seeds.push_back(aliased.Message());

    Answer many("many.example", TYPE_A);
    for (uint8_t last = 1; last <= 24; ++last)
        many.Add(Pointer(12), TYPE_A, 60u * last, Ipv4(last));
    seeds.push_back(many.Message());

    seeds.push_back(Answer("mixed.example", TYPE_A)
                        .Add(Pointer(12), TYPE_A, 10, Ipv4(9), CLASS_CHAOS)
                        .Add(Pointer(12), TYPE_AAAA, 10, Ipv6(9))
                        .Add(Name("other.example"), TYPE_A, 10, Ipv4(8))
                        .Add(Pointer(12), TYPE_A, 0x80000000u, Ipv4(7))
                        .Message());
    return seeds;
}

void Fuzz::Read(ByteView input) {
    for (const bool isIpv6 : {false, true})
        Check(NameResolver::ReadAnswer(input, isIpv6), isIpv6);
}
