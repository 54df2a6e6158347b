/*
 * Builds a record in memory and logs the kind, position and size of each appended item, so that a
 * later call can overwrite it in place. The Set methods meet in Put, which appends or patches. A
 * failure stays set: PackToByte then gives nothing and WriteFile leaves the file alone. For a
 * file, CreateFile comes first and WriteFile last.
 */
#include "data/binary/BinaryWrite.h"

#include "platform/device/Files.h"

#include <algorithm>

int BinaryWrite::Put(eData type, const void* data, size_t size, int accessId) {
    const ByteView bytes(static_cast<const uint8_t*>(data), size);
    if (accessId == APPEND) {
        const int position = FilePoint();
        m_Table.push_back({type, position, static_cast<int>(size)});
        m_Output.insert(m_Output.end(), bytes.begin(), bytes.end());
        return position;
    }

    const std::optional<IWriteData> entry = FindData(accessId);
    if (!entry)
        return accessId;
    // A shorter table is accepted and overwrites only the front: 6 bytes over 10 leave the last 4,
    // and the logged size, as they were.
    if (entry->m_Type == type && std::cmp_less_equal(size, entry->m_Size))
        std::ranges::copy(bytes, m_Output.begin() + accessId);
    else
        m_Failed = true;
    return accessId;
}

int BinaryWrite::SetByte(uint8_t value, int accessId) {
    return Put(eData::Byte, &value, sizeof value, accessId);
}
int BinaryWrite::SetShort(int16_t value, int accessId) {
    return Put(eData::Short, &value, sizeof value, accessId);
}
int BinaryWrite::SetInt(int32_t value, int accessId) {
    return Put(eData::Int, &value, sizeof value, accessId);
}
int BinaryWrite::SetLong(int64_t value, int accessId) {
    return Put(eData::Long, &value, sizeof value, accessId);
}
int BinaryWrite::SetFloat(float value, int accessId) {
    return Put(eData::Float, &value, sizeof value, accessId);
}

int BinaryWrite::SetByteTable(const Bytes& table, int accessId) {
    return Put(eData::Table, table.data(), table.size(), accessId);
}

int BinaryWrite::SetShortTable(const std::vector<int16_t>& table, int accessId) {
    return Put(eData::Table, table.data(), table.size() * sizeof(int16_t), accessId);
}

int BinaryWrite::SetIntTable(const std::vector<int32_t>& table, int accessId) {
    return Put(eData::Table, table.data(), table.size() * sizeof(int32_t), accessId);
}

// Too large a count still comes back, wrapped (40000 becomes -25536), but the failure flag keeps
// the record from being packed.
int16_t BinaryWrite::CheckedCount(size_t count) {
    if (count > MAX_COUNT)
        m_Failed = true;
    return static_cast<int16_t>(count);
}

int BinaryWrite::SetString(std::string_view text) {
    // The returned position is that of the count, not of the text behind it.
    const int position = SetShort(CheckedCount(text.size()));
    if (!text.empty())
        Put(eData::Table, text.data(), text.size(), APPEND);
    return position;
}

void BinaryWrite::ByteTable(Bytes& field) {
    SetInt(CheckedCount(field.size()));
    SetByteTable(field);
}

void BinaryWrite::ShortTable(std::vector<int16_t>& field) {
    SetInt(CheckedCount(field.size()));
    SetShortTable(field);
}

void BinaryWrite::IntTable(std::vector<int32_t>& field) {
    SetInt(CheckedCount(field.size()));
    SetIntTable(field);
}

// The binary search relies on items only being appended, which keeps the log sorted by position.
std::optional<IWriteData> BinaryWrite::FindData(int position) const {
    // An empty table shares its position with the item after it, and must not hide that item from a patch.
    auto entry = std::ranges::lower_bound(m_Table, position, {}, &IWriteData::m_FilePoint);
    if (entry == m_Table.end() || entry->m_FilePoint != position)
        return std::nullopt;
    while (entry->m_Size == 0 && entry + 1 != m_Table.end())
        ++entry;
    return *entry;
}

void BinaryWrite::Offset(int count) {
    for (int i = 0; i < count; ++i)
        SetByte(0);
}

void BinaryWrite::Align(int alignment) {
    // The outer remainder turns a full step into none: with alignment 4, size 10 gets 2 bytes and
    // size 12 gets 0, not 4.
    if (alignment > 0)
        Offset((alignment - FilePoint() % alignment) % alignment);
}

void BinaryWrite::PushPoint() {
    if (m_StackNum == STACK_SIZE) {
        m_Failed = true;
        return;
    }
    m_MarkPoint = FilePoint();
    m_StackPoint[m_StackNum++] = m_MarkPoint;
}

// Makes the newest mark current and drops it, so OffsetPoint then measures the block being closed:
// after pushes at 10 and 30, the second pop measures from 10.
void BinaryWrite::PopPoint() {
    if (m_StackNum > 0)
        m_MarkPoint = m_StackPoint[--m_StackNum];
}

bool BinaryFileWrite::CreateFile(const std::string& path) {
    const bool created = Files::Exists(path) || Files::Write(path, {});
    m_File = created ? path : std::string();
    return created;
}

bool BinaryFileWrite::WriteFile() {
    // Without the failure test, the empty result of PackToByte would replace the file's contents.
    return !m_File.empty() && !m_Failed && Files::Write(m_File, PackToByte());
}
