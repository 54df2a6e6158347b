/*
 * Follows a workbook's offsets to its sheets and hands each name, row count and row position to
 * SheetDataTag. Each jump is a push and a pop on the reader's small stack, so they must stay
 * paired.
 */
#include "data/binary/IXlsBinForm.h"

#include "data/binary/BinaryReader.h"

bool IXlsBinForm::RealBinFile(BinaryReader& reader) {
    constexpr int UNUSED_HEADER_BYTES = 12;
    reader.Offset(UNUSED_HEADER_BYTES);
    const int sheetCount = reader.GetInt();
    const int64_t origin = reader.FilePoint();
    for (const int offset : reader.GetIntTable(sheetCount)) {
        reader.PushPoint(origin + offset);
        SheetHeaderData(reader);
        reader.PopPoint();
        if (reader.HasFailed())
            break;
    }
    return !reader.HasFailed();
}

void IXlsBinForm::SheetHeaderData(BinaryReader& reader) {
    const int64_t sheet = reader.FilePoint();
    reader.GetInt();
    const int rowCount = reader.GetInt();
    const int64_t rows = sheet + reader.GetInt();
    const int64_t nameOffset = sheet + reader.GetInt();

    reader.PushPoint(nameOffset);
    // This offset counts from where it is stored: 8 at position 200 puts the name at 208.
    reader.PushPoint(nameOffset + reader.GetInt());
    const std::string name = reader.GetCPString();
    reader.PopPoint();
    reader.PopPoint();

    reader.PushPoint(rows);
    // Bounds the count by the bytes left, before a subclass loops over it.
    if (rowCount < 0 || rowCount > reader.FileSize() - reader.FilePoint())
        reader.Fail();
    if (!reader.HasFailed())
        SheetDataTag(name, rowCount, reader);
    reader.PopPoint();
}
