#pragma once

#include "data/binary/BinaryIO.h"

#include <array>

/// Reads the game's little-endian record form from a buffer. An absent text is read as the empty one.
class BinaryReader : public BinaryIO {
public:
    /// Reads the first `size` bytes of `buffer`, from the start.
    void SetBinary(Bytes buffer, int size);
    void SetBinary(Bytes buffer);
    void CreateBuffer(int size);
    Bytes& Buffer() { return m_Buffer; }

    void Bool(bool& field) override { field = GetByte() != 0; }
    void Byte(uint8_t& field) override { field = GetByte(); }
    void Short(int16_t& field) override { field = GetShort(); }
    void Int(int32_t& field) override { field = GetInt(); }
    void Long(int64_t& field) override { field = GetLong(); }
    void Float(float& field) override { field = GetFloat(); }
    void String(std::string& field) override;
    void ByteTable(Bytes& field) override { field = GetByteTable(GetTableCount()); }
    void ShortTable(std::vector<int16_t>& field) override { field = GetShortTable(GetTableCount()); }
    void IntTable(std::vector<int32_t>& field) override { field = GetIntTable(GetTableCount()); }

    uint8_t GetByte();
    int16_t GetShort();
    int32_t GetInt();
    int64_t GetLong();
    float GetFloat();
    std::string GetString();

    /// Elements with no count in front of them.
    Bytes GetByteTable(int count);
    std::vector<int16_t> GetShortTable(int count);
    std::vector<int32_t> GetIntTable(int count);

    /// A zero-terminated text. The position stops on the zero byte, but steps over that of an empty text.
    std::string GetCPString();
    /// An offset from its own position to a zero-terminated text.
    std::string GetMsgName();

    int FilePoint() const { return m_FilePoint; }
    int FileSize() const { return m_FileSize; }
    bool IsEOF() const { return m_FilePoint >= m_FileSize; }
    void Offset(int delta) { MoveTo(int64_t{m_FilePoint} + delta); }
    /// Moves to `position`; PopPoint comes back.
    void PushPoint(int64_t position);
    void PopPoint();
    void SetMarking() { m_MarkingPoint = m_FilePoint; }
    int MarkingPoint() const { return m_MarkingPoint; }

    /// For a caller that finds the data to make no sense.
    void Fail();

private:
    template <class T>
    T GetNumber();
    template <class T>
    std::vector<T> GetTable(int count);
    int GetTableCount() { return static_cast<int16_t>(GetInt()); }
    /// The next `size` bytes; empty, and failed, when the buffer has fewer.
    ByteView Take(int64_t size);
    std::string TextAt(int64_t position);
    void MoveTo(int64_t position);

    Bytes m_Buffer;
    int m_FilePoint = 0;
    int m_FileSize = 0;
    std::array<int, STACK_SIZE> m_StackPoint{};
    int m_StackNum = 0;
    int m_MarkingPoint = 0;
};

class BinaryFileReader : public BinaryReader {
public:
    /// Reads the whole file. After a failure the reader is as it was.
    bool OpenFile(const std::string& path);
    /// OpenFile has read everything already.
    void ReadFile() {}
    void CloseFile() { SetBinary({}); }
};

/// Reads a text asset that is built into the app.
class ResourceFileReader : public BinaryReader {
public:
    bool OpenFile(const std::string& name);
    /// OpenFile has read everything already.
    void ReadFile() {}
    void CloseFile() { SetBinary({}); }
};
