#pragma once

#include <string>

class BinaryReader;

/// Walks a workbook in its binary form. A subclass knows its sheets by name and reads their rows.
///
///     file:   3 unused ints, sheet count, the sheets' offsets (from the first of them)
///     sheet:  unused int, row count, offset of the rows, offset of the name's offset (both from the sheet)
class IXlsBinForm {
public:
    virtual ~IXlsBinForm() = default;

    /// False when the file is damaged; the sheets before the damage have been handed out by then.
    bool RealBinFile(BinaryReader& reader);

protected:
    virtual void SheetHeaderData(BinaryReader& reader);
    /// The reader stands at the first row. `rowCount` is never negative, nor more than the bytes that remain.
    virtual void SheetDataTag(const std::string& /*name*/, int /*rowCount*/, BinaryReader& /*reader*/) {}
    /// For a sheet that is given as text; the binary walk never calls it.
    virtual void SheetDataTag(const std::string& /*name*/, const std::string& /*tableData*/) {}
};
