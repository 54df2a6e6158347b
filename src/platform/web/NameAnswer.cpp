#include "platform/web/NameAnswer.h"

#include "platform/web/NameResolver.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <memory>
#include <optional>
#include <unordered_map>

namespace NameAnswer {
namespace {

constexpr size_t HEADER_SIZE = 12;
/// A name as the standard bounds it: its labels, each with its length, and the root's, in 255 bytes at most.
constexpr size_t MAX_NAME_SIZE = 255;
/// Pointers followed in one name: one before each of its 127 labels at most, and one to its root.
constexpr size_t MAX_NAME_POINTERS = 128;

uint16_t Read16(std::span<const uint8_t> bytes, size_t at) {
    return static_cast<uint16_t>(bytes[at] << 8 | bytes[at + 1]);
}

uint32_t Read32(std::span<const uint8_t> bytes, size_t at) {
    return uint32_t{Read16(bytes, at)} << 16 | Read16(bytes, at + 2);
}

/// The names of one message, each known by a number: two places that spell the same name, in whatever case and through
/// whatever pointers, have the same one. The name at a place is worked out once, from the name after its first label
/// or where its pointer leads, so that however many records point into the same names, reading them all costs no more
/// than the message's bytes.
///
/// Read here rather than by the resolver's library, which reads a name of any length: one that runs on through the
/// whole message, pointed to by every record of it, cost an answer of 64 KiB half a second of the resolver's thread. A
/// pointer goes back only, each to before the place that the last one led to (the name's start, for the first), as
/// every name server writes them: one that does not is a loop, or leads where nothing was written yet, and the name is
/// not read.
class Names {
public:
    explicit Names(std::span<const uint8_t> message) : m_Message(message), m_Known(new Known[message.size()]()) {}

    /// The name at `at`, with `at` left past it; none when it cannot be read.
    std::optional<uint32_t> Read(size_t& at) {
        const Known& known = At(at);
        if (known.id == NONE)
            return std::nullopt;
        at = known.end;
        return known.id;
    }

private:
    static constexpr uint32_t NONE = UINT32_MAX;
    static constexpr uint32_t ROOT = 0;
    static constexpr uint32_t NOWHERE = UINT32_MAX;
    /// The places that a name's reading passes at most: each of its 127 labels, a pointer before each and its root's.
    static constexpr size_t MOST_PLACES = 127 + MAX_NAME_POINTERS + 1;

    enum State : uint8_t { UNKNOWN, ON_WALK, KNOWN };

    /// The name that starts at a place.
    struct Known {
        /// Its number; NONE where none can be read.
        uint32_t id;
        /// Where its first pointer leads, or NOWHERE.
        uint32_t firstTarget;
        /// Past its first pointer, or its root where it has none.
        uint32_t end;
        /// As the standard counts it.
        uint16_t size;
        uint8_t pointers;
        State state;
    };
    static constexpr Known UNREADABLE{
        .id = NONE, .firstTarget = NOWHERE, .end = 0, .size = 0, .pointers = 0, .state = KNOWN};

    /// What is at a place, as the walk from it meets it.
    enum class Kind { Unreadable, Root, Pointer, Label };

    Kind KindAt(size_t at) const {
        const uint8_t length = m_Message[at];
        if ((length & 0xC0) == 0xC0)
            return at + 1 < m_Message.size() && Target(at) < at ? Kind::Pointer : Kind::Unreadable;
        // The other kinds of label that the standard reserved were never used.
        if ((length & 0xC0) != 0 || at + 1 + length > m_Message.size())
            return Kind::Unreadable;
        return length == 0 ? Kind::Root : Kind::Label;
    }

    size_t Target(size_t at) const { return size_t{m_Message[at] & 0x3Fu} << 8 | m_Message[at + 1]; }

    const Known& At(size_t start) {
        if (start >= m_Message.size())
            return UNREADABLE;
        if (m_Known[start].state == KNOWN)
            return m_Known[start];
        // The places from the start on whose names are not known yet: each label's, and where each pointer leads.
        m_Walk.clear();
        const Known* last = nullptr;
        for (size_t at = start;;) {
            if (at >= m_Message.size()) {
                last = &UNREADABLE;
                break;
            }
            Known& here = m_Known[at];
            if (here.state == KNOWN) {
                last = &here;
                break;
            }
            // A walk that comes back where it has been never reaches a root: no name of it can be read.
            if (here.state == ON_WALK) {
                last = &UNREADABLE;
                break;
            }
            // Those of its first half are each more places from a root than a name may pass; the rest are told when
            // a walk from them ends.
            if (m_Walk.size() == 2 * MOST_PLACES) {
                for (size_t place = 0; place < m_Walk.size(); ++place)
                    m_Known[m_Walk[place]] = place < MOST_PLACES ? UNREADABLE : Known{};
                return m_Known[start];
            }
            here.state = ON_WALK;
            m_Walk.push_back(static_cast<uint32_t>(at));
            const Kind kind = KindAt(at);
            if (kind == Kind::Unreadable || kind == Kind::Root)
                break;
            at = kind == Kind::Pointer ? Target(at) : at + 1 + m_Message[at];
        }
        // Each from the one after it, the last first.
        for (auto place = m_Walk.rbegin(); place != m_Walk.rend(); ++place) {
            const size_t at = *place;
            Known known = UNREADABLE;
            switch (KindAt(at)) {
            case Kind::Unreadable: break;
            case Kind::Root:
                known = {.id = ROOT,
                         .firstTarget = NOWHERE,
                         .end = static_cast<uint32_t>(at + 1),
                         .size = 1,
                         .pointers = 0,
                         .state = KNOWN};
                break;
            case Kind::Pointer:
                if (last->id != NONE && last->pointers < MAX_NAME_POINTERS)
                    known = {.id = last->id,
                             .firstTarget = static_cast<uint32_t>(Target(at)),
                             .end = static_cast<uint32_t>(at + 2),
                             .size = last->size,
                             .pointers = static_cast<uint8_t>(last->pointers + 1),
                             .state = KNOWN};
                break;
            case Kind::Label: {
                const size_t length = m_Message[at];
                // Its pointer goes back from where the name starts.
                if (last->id == NONE || last->size + 1 + length > MAX_NAME_SIZE ||
                    (last->firstTarget != NOWHERE && last->firstTarget >= at))
                    break;
                known = {.id = Intern(at, last->id),
                         .firstTarget = last->firstTarget,
                         .end = last->end,
                         .size = static_cast<uint16_t>(last->size + 1 + length),
                         .pointers = last->pointers,
                         .state = KNOWN};
                break;
            }
            }
            m_Known[at] = known;
            last = &m_Known[at];
        }
        return m_Known[start];
    }

    /// The number of the name whose first label is at `at`, folded, followed by the name numbered `rest`.
    uint32_t Intern(size_t at, uint32_t rest) {
        std::string key(reinterpret_cast<const char*>(&rest), sizeof rest);
        for (const uint8_t byte : m_Message.subspan(at + 1, m_Message[at]))
            key += static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte);
        return m_Ids.try_emplace(std::move(key), static_cast<uint32_t>(m_Ids.size() + 1)).first->second;
    }

    std::span<const uint8_t> m_Message;
    /// By place.
    std::unique_ptr<Known[]> m_Known;
    std::vector<uint32_t> m_Walk;
    /// By the number of the rest of the name and the first label, folded; the root is numbered ROOT.
    std::unordered_map<std::string, uint32_t> m_Ids;
};

} // namespace

std::string AddressText(int family, const void* bytes) {
    char text[INET6_ADDRSTRLEN] = {};
    if (!inet_ntop(family, bytes, text, sizeof text))
        return {};
    return family == AF_INET6 ? fmt::format("[{}]", text) : std::string(text);
}

Family Read(std::span<const uint8_t> message, uint16_t type) {
    Family into;
    if (message.size() < HEADER_SIZE || Read16(message, 4) != 1)
        return into;
    const size_t count = Read16(message, 6);
    Names names(message);
    size_t at = HEADER_SIZE;
    const std::optional<uint32_t> asked = names.Read(at);
    if (!asked || at + 4 > message.size())
        return into;
    at += 4;
    const size_t size = type == TYPE_A ? 4 : 16;
    struct Record {
        uint32_t owner;
        uint32_t timeToLive;
        /// An alias's name, or where an address starts.
        uint32_t alias;
        size_t data;
    };
    std::vector<Record> addresses;
    std::unordered_map<uint32_t, std::vector<Record>> aliasesOf;
    for (size_t read = 0; read < count && read < NameResolver::MAX_RECORDS_READ; ++read) {
        const std::optional<uint32_t> owner = names.Read(at);
        if (!owner || at + 10 > message.size())
            break;
        const uint16_t recordType = Read16(message, at);
        const uint32_t timeToLive = Read32(message, at + 4);
        const size_t data = at + 10;
        const size_t dataSize = Read16(message, at + 8);
        if (data + dataSize > message.size())
            break;
        at = data + dataSize;
        if (Read16(message, data - 8) != CLASS_IN)
            continue;
        // One whose highest bit is set is read as 0, as the standard asks.
        Record record{.owner = *owner, .timeToLive = timeToLive > INT32_MAX ? 0 : timeToLive, .alias = 0, .data = data};
        if (recordType == TYPE_CNAME) {
            size_t target = data;
            if (const std::optional<uint32_t> alias = names.Read(target)) {
                record.alias = *alias;
                aliasesOf[record.owner].push_back(record);
            }
        } else if (recordType == type && dataSize == size) {
            addresses.push_back(record);
        }
    }

    // The aliases in whatever order the answer gives them, each name's in turn.
    std::vector<uint32_t> reached{*asked};
    const auto isReached = [&](uint32_t name) { return std::ranges::find(reached, name) != reached.end(); };
    uint32_t least = UINT32_MAX;
    for (size_t from = 0; from < reached.size() && reached.size() <= NameResolver::MAX_ALIASES; ++from) {
        const auto aliases = aliasesOf.find(reached[from]);
        if (aliases == aliasesOf.end())
            continue;
        for (const Record& alias : aliases->second) {
            if (reached.size() > NameResolver::MAX_ALIASES)
                break;
            if (isReached(alias.alias))
                continue;
            reached.push_back(alias.alias);
            least = std::min(least, alias.timeToLive);
        }
    }
    const int family = type == TYPE_A ? AF_INET : AF_INET6;
    for (const Record& record : addresses) {
        if (into.addresses.size() == NameResolver::MAX_ADDRESSES)
            break;
        if (!isReached(record.owner))
            continue;
        if (std::string address = AddressText(family, message.data() + record.data); !address.empty()) {
            into.addresses.push_back(std::move(address));
            into.leastTimeToLive = std::min({into.leastTimeToLive, least, record.timeToLive});
        }
    }
    return into;
}

} // namespace NameAnswer
