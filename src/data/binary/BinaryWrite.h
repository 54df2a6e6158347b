#pragma once

#include "data/binary/BinaryIO.h"

#include <array>
#include <optional>

enum class eData { Byte, Short, Int, Long, Float, String, Table };

/// One written item: what it is and where its bytes lie in the output.
struct IWriteData {
    eData m_Type;
    int m_FilePoint;
    int m_Size;
};

/// Writes the game's little-endian record form.
///
/// Each Set operation appends and returns the item's position. Given such a position as `accessId`, it replaces that
/// item instead, which is how a length is patched in after its body. The item must be of the same kind, and a table
/// must not grow.
class BinaryWrite : public BinaryIO {
public:
    static constexpr int APPEND = -1;

    int SetByte(uint8_t value, int accessId = APPEND);
    int SetShort(int16_t value, int accessId = APPEND);
    int SetInt(int32_t value, int accessId = APPEND);
    int SetLong(int64_t value, int accessId = APPEND);
    int SetFloat(float value, int accessId = APPEND);
    /// The elements alone, with no count.
    int SetByteTable(const Bytes& table, int accessId = APPEND);
    int SetShortTable(const std::vector<int16_t>& table, int accessId = APPEND);
    int SetIntTable(const std::vector<int32_t>& table, int accessId = APPEND);
    int SetString(std::string_view text);

    void Bool(bool& field) override { SetByte(field ? 1 : 0); }
    void Byte(uint8_t& field) override { SetByte(field); }
    void Short(int16_t& field) override { SetShort(field); }
    void Int(int32_t& field) override { SetInt(field); }
    void Long(int64_t& field) override { SetLong(field); }
    void Float(float& field) override { SetFloat(field); }
    void String(std::string& field) override { SetString(field); }
    void ByteTable(Bytes& field) override;
    void ShortTable(std::vector<int16_t>& field) override;
    void IntTable(std::vector<int32_t>& field) override;

    std::optional<IWriteData> FindData(int position) const;

    /// Appends zero bytes.
    void Offset(int count);
    void Align(int alignment);

    /// Marks the current size, from which OffsetPoint measures.
    void PushPoint();
    void PopPoint();
    int OffsetPoint() const { return FilePoint() - m_MarkPoint; }
    int FilePoint() const { return static_cast<int>(m_Output.size()); }

    /// Empty after a failure: half a record is worse than none.
    Bytes PackToByte() const { return m_Failed ? Bytes() : m_Output; }

private:
    int Put(eData type, const void* data, size_t size, int accessId);
    int16_t CheckedCount(size_t count);

    Bytes m_Output;
    std::vector<IWriteData> m_Table;
    std::array<int, STACK_SIZE> m_StackPoint{};
    int m_StackNum = 0;
    int m_MarkPoint = 0;
};

class BinaryFileWrite : public BinaryWrite {
public:
    /// Chooses the file. An existing one keeps its contents until WriteFile replaces them whole.
    bool CreateFile(const std::string& path);
    bool WriteFile();
    void CloseFile() { m_File.clear(); }

private:
    std::string m_File;
};
