/*
 * Decodes numbers, texts and tables from a buffer in memory at one moving position. SetBinary
 * loads the buffer and clears an earlier failure; number, table and counted text reads then go
 * through Take, which checks the range before it moves on. A read that does not fit sets the
 * sticky flag and puts the position at the end, so later reads give zeros or empties.
 */
#include "data/binary/BinaryReader.h"

#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/device/Files.h"

#include <algorithm>
#include <cstring>

void BinaryReader::SetBinary(Bytes buffer, int size) {
    // Must come before the move, after which `buffer` no longer tells its size.
    m_Failed = size < 0 || std::cmp_greater(size, buffer.size());
    m_Buffer = std::move(buffer);
    m_FileSize = m_Failed ? 0 : size;
    m_FilePoint = 0;
    m_StackNum = 0;
}

void BinaryReader::SetBinary(Bytes buffer) {
    // Positions are ints, so a buffer too long for one becomes -1, which the other overload
    // refuses.
    const int size = std::in_range<int>(buffer.size()) ? static_cast<int>(buffer.size()) : -1;
    SetBinary(std::move(buffer), size);
}

void BinaryReader::CreateBuffer(int size) {
    SetBinary(Bytes(std::max(size, 0)), size);
}

void BinaryReader::Fail() {
    m_Failed = true;
    // Ends every loop that reads until the end.
    m_FilePoint = m_FileSize;
}

ByteView BinaryReader::Take(int64_t size) {
    // The position never exceeds the file size, so the subtraction stays at 0 or above. With 10
    // bytes and the position at 8, GetInt asks for 4 where 2 remain and fails.
    if (m_Failed || size < 0 || size > m_FileSize - m_FilePoint) {
        Fail();
        return {};
    }
    const ByteView taken = ByteView(m_Buffer).subspan(m_FilePoint, size);
    m_FilePoint += static_cast<int>(size);
    return taken;
}

template <class T>
T BinaryReader::GetNumber() {
    T value{};
    std::ranges::copy(Take(sizeof(T)), reinterpret_cast<uint8_t*>(&value));
    return value;
}

template <class T>
std::vector<T> BinaryReader::GetTable(int count) {
    // Widened first, as count times element size could overflow an int. A negative count gives a
    // negative size, which Take refuses.
    const ByteView bytes = Take(int64_t{count} * static_cast<int64_t>(sizeof(T)));
    std::vector<T> table(bytes.size() / sizeof(T));
    std::ranges::copy(bytes, reinterpret_cast<uint8_t*>(table.data()));
    return table;
}

uint8_t BinaryReader::GetByte() {
    return GetNumber<uint8_t>();
}
int16_t BinaryReader::GetShort() {
    return GetNumber<int16_t>();
}
int32_t BinaryReader::GetInt() {
    return GetNumber<int32_t>();
}
int64_t BinaryReader::GetLong() {
    return GetNumber<int64_t>();
}
float BinaryReader::GetFloat() {
    return GetNumber<float>();
}

Bytes BinaryReader::GetByteTable(int count) {
    return GetTable<uint8_t>(count);
}
std::vector<int16_t> BinaryReader::GetShortTable(int count) {
    return GetTable<int16_t>(count);
}
std::vector<int32_t> BinaryReader::GetIntTable(int count) {
    return GetTable<int32_t>(count);
}

std::string BinaryReader::GetString() {
    const ByteView text = Take(GetShort());
    return {text.begin(), text.end()};
}

void BinaryReader::String(std::string& field) {
    std::string text = GetString();
    if (!text.empty())
        field = std::move(text);
}

std::string BinaryReader::TextAt(int64_t position) {
    if (!m_Failed && position >= 0 && position < m_FileSize) {
        const auto begin = m_Buffer.begin() + position;
        const auto limit = m_Buffer.begin() + m_FileSize;
        const auto end = std::find(begin, limit, 0);
        if (end != limit)
            return {begin, end};
    }
    Fail();
    return {};
}

std::string BinaryReader::GetCPString() {
    std::string text = TextAt(m_FilePoint);
    // Leaves out the zero byte: "AB" at 10 moves the position to 12, an empty text at 10 moves it
    // to 11.
    Take(std::max<int64_t>(std::ssize(text), 1));
    return text;
}

std::string BinaryReader::GetMsgName() {
    const int64_t origin = m_FilePoint;
    // `origin` is taken before GetInt moves on by 4. An int of 20 at 100 points to 120; a sum of 0
    // stands for no text and is no failure.
    const int64_t position = origin + GetInt();
    return position == 0 ? std::string() : TextAt(position);
}

void BinaryReader::MoveTo(int64_t position) {
    if (m_Failed || position < 0 || position > m_FileSize)
        return Fail();
    m_FilePoint = static_cast<int>(position);
}

void BinaryReader::PushPoint(int64_t position) {
    if (m_StackNum == STACK_SIZE)
        return Fail();
    // Stored before the target is checked, so a push to a bad position still has its matching pop.
    m_StackPoint[m_StackNum++] = m_FilePoint;
    MoveTo(position);
}

void BinaryReader::PopPoint() {
    if (m_StackNum > 0)
        MoveTo(m_StackPoint[--m_StackNum]);
}

bool BinaryFileReader::OpenFile(const std::string& path) {
    std::optional<Bytes> contents = Files::Read(path);
    if (!contents)
        return false;
    SetBinary(std::move(*contents));
    return true;
}

bool ResourceFileReader::OpenFile(const std::string& name) {
    const Ref<TextAsset> asset = Resources::Load<TextAsset>(name);
    if (!asset)
        return false;
    SetBinary({asset->GetText().begin(), asset->GetText().end()});
    return true;
}
