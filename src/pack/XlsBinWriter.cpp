/*
 * Lays out the sheets in one growing buffer, in a single pass. Space for counts and offsets is
 * appended first and filled in by PutInt once the target's position is known. Within a sheet the
 * order is header, name, rows, then the texts of its cells.
 */
#include "pack/XlsBinWriter.h"

namespace {

constexpr int kFileHeader = 16;
constexpr int kSheetHeader = 16;

// Writes the low byte first on every platform: 258 becomes 2, 1, 0, 0. The four bytes must already
// be in the buffer.
void PutInt(Bytes& out, size_t at, int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) {
        out[at + i] = uint8_t(bits >> (8 * i));
    }
}

// Gives a position and not a pointer, since a later resize may move the buffer.
size_t Append(Bytes& out, size_t size) {
    const size_t at = out.size();
    out.resize(at + size);
    return at;
}

void AppendText(Bytes& out, const std::string& text) {
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0);
}

} // namespace

void XlsBinWriter::AddSheet(std::string name, std::vector<Row> rows) {
    m_Sheets.push_back({std::move(name), std::move(rows)});
}

Bytes XlsBinWriter::Write() const {
    Bytes out;
    Append(out, kFileHeader);
    PutInt(out, 12, int32_t(m_Sheets.size()));
    const size_t offsets = Append(out, 4 * m_Sheets.size());
    for (size_t s = 0; s < m_Sheets.size(); ++s) {
        const Sheet& sheet = m_Sheets[s];
        const size_t header = Append(out, kSheetHeader);
        // Sheet offsets count from the end of the file header. With two sheets the first header is
        // at 16 + 8 = 24, so its offset is 8.
        PutInt(out, offsets + 4 * s, int32_t(header - kFileHeader));
        PutInt(out, header + 4, int32_t(sheet.rows.size()));
        const size_t nameBlock = Append(out, 4);
        PutInt(out, header + 12, int32_t(nameBlock - header));
        // The name follows its own offset field directly, hence 4.
        PutInt(out, nameBlock, 4);
        AppendText(out, sheet.name);
        PutInt(out, header + 8, int32_t(out.size() - header));
        // Text fields wait here until all rows are out, so that the rows stay together. The
        // pointers refer to cells in m_Sheets, which does not change during the call.
        std::vector<std::pair<size_t, const std::string*>> texts;
        for (const Row& row : sheet.rows) {
            for (const Cell& cell : row) {
                switch (cell.kind) {
                case Cell::Kind::Int: PutInt(out, Append(out, 4), cell.number); break;
                case Cell::Kind::Short: {
                    const size_t at = Append(out, 2);
                    out[at] = uint8_t(cell.number);
                    out[at + 1] = uint8_t(uint32_t(cell.number) >> 8);
                    break;
                }
                case Cell::Kind::Float: PutInt(out, Append(out, 4), std::bit_cast<int32_t>(cell.real)); break;
                case Cell::Kind::Text: texts.emplace_back(Append(out, 4), &cell.text); break;
                }
            }
        }
        for (const auto& [field, text] : texts) {
            // A field at 100 whose text starts at 140 holds 40.
            PutInt(out, field, int32_t(out.size() - field));
            AppendText(out, *text);
        }
    }
    return out;
}
