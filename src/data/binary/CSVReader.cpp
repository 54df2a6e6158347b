/*
 * Splits a text once, at construction, into rows of cells that are then looked up by row and
 * column. The two readers differ in source and separator, and both hand their text to parse. The
 * number lookups go through get, whose range check also covers rows of unequal length.
 */
#include "data/binary/CSVReader.h"

#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Strings.h"
#include "platform/device/Files.h"

namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

} // namespace

void TextTable::parse(std::string_view text, char separator) {
    if (text.starts_with(BYTE_ORDER_MARK))
        text.remove_prefix(BYTE_ORDER_MARK.size());
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
        m_strings.push_back(Strings::Split(line, separator));
        text.remove_prefix(line.size());
        // CR LF counts as one break, as does either alone. "a\r\n\r\nb" gives three rows, and a
        // break at the very end adds none.
        if (text.starts_with('\r'))
            text.remove_prefix(1);
        if (text.starts_with('\n'))
            text.remove_prefix(1);
    }
}

int TextTable::getColumnSize(int row) const {
    return row >= 0 && row < getRowSize() ? static_cast<int>(m_strings[row].size()) : 0;
}

const std::string& TextTable::get(int row, int col) const {
    static const std::string none;
    return col >= 0 && col < getColumnSize(row) ? m_strings[row][col] : none;
}

int TextTable::getInt(int row, int col) const {
    return Strings::ParseInt(get(row, col)).value_or(0);
}
float TextTable::getFloat(int row, int col) const {
    return Strings::ParseFloat(get(row, col)).value_or(0);
}
double TextTable::getDouble(int row, int col) const {
    return Strings::ParseDouble(get(row, col)).value_or(0);
}

CSVReader::CSVReader(const std::string& path) : TextTable(path) {
    parse(Files::ReadText(path).value_or(""), ',');
}

UnicodeCSVReader::UnicodeCSVReader(const std::string& name) : TextTable(name) {
    const Ref<TextAsset> asset = Resources::Load<TextAsset>(name);
    if (!asset)
        return;
    parse(asset->GetText(), TAB_SEPARATOR);
    // Set even when the asset has no text, so an empty table can be told from a missing one.
    m_IsAvailable = true;
}
