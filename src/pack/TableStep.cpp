/*
 * Packs master tables from CSV or YAML, using the field table of each master type to read and
 * check them. PackTable either takes a YAML map as one record or has ReadRows build a list of
 * rows, which are normalised, checked one by one and joined by derived rows. Checks and row
 * sources come from other code through the Add functions and wait in registries until a table with
 * a matching name is packed. ReadTableRows gives such code the finished rows of another table.
 */
#include "pack/TableStep.h"

#include "data/master/TableCatalogue.h"
#include "pack/Packer.h"
#include "pack/Yaml.h"

namespace {

// A master type with this field is a table of rows; one without it can only be written as a YAML
// map.
constexpr const char* ROWS_FIELD = "m_Params";

/// The cells of one line. A cell in double quotes may hold commas, and "" for a quote.
std::vector<std::string> SplitCells(std::string_view line) {
    // There is a cell from the start, so back() is valid at once and a line without commas gives
    // one cell.
    std::vector<std::string> cells(1);
    bool isQuoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        // The doubled quote must be tested before the single one, or it would close the cell. The
        // line "a ""b"", c",2 gives the cells a "b", c and 2.
        if (isQuoted && line.substr(i).starts_with("\"\"")) {
            cells.back() += line[i++];
        } else if (line[i] == '"' && (isQuoted || cells.back().empty())) {
            isQuoted = !isQuoted;
        } else if (line[i] == ',' && !isQuoted) {
            cells.emplace_back();
        } else {
            cells.back() += line[i];
        }
    }
    // Only the text of the line is known here, so the error carries 0, the unknown place.
    if (isQuoted)
        throw ValueError("a quote is left open", 0);
    return cells;
}

// Reads a cell by the type of its field. A string is kept whole, semicolons included, with a
// written \n made a line break. Other cells are split at semicolons: for a list each part is read
// as the item type, so "5" is a list of one, while a non-list type gets a list only if a semicolon
// is present.
Value ReadCell(const std::string& cell, const FieldType& type) {
    if (type.kind == FieldType::Kind::String)
        return Strings::Replace(cell, "\\n", "\n");
    if (type.kind == FieldType::Kind::Optional)
        return ReadCell(cell, *type.item);
    const bool isList = type.kind == FieldType::Kind::List;
    if (!isList && !Strings::Contains(cell, ";"))
        return ParseScalar(std::string(Strings::Trim(cell)));
    Value items = Value::List();
    for (const std::string& item : Strings::Split(cell, ';'))
        items.Add(isList ? ReadCell(item, *type.item) : ParseScalar(item));
    return items;
}

// The first line that is neither empty nor a comment names the columns. An unknown name there ends
// the whole file, while a bad row is refused alone. Lines are split before quotes are looked at,
// so a quoted cell cannot span two lines.
Value ReadCsv(Packer& packer, const SourceFile& file, const TypeInfo& rowType) {
    Value rows = Value::List();
    std::vector<const FieldInfo*> columns;
    int number = 0;
    for (std::string line : Strings::Split(file.Text(), '\n')) {
        // The number grows before any line is skipped, so it stays the line in the file.
        const int place = file.Place(++number);
        if (line.ends_with('\r'))
            line.pop_back();
        if (line.empty() || line.starts_with('#'))
            continue;
        if (columns.empty()) {
            for (const std::string& name : SplitCells(line)) {
                columns.push_back(rowType.FindField(Strings::Trim(name)));
                if (!columns.back())
                    throw ValueError(fmt::format("{} has no field {}", rowType.Name(), name), place);
            }
            continue;
        }
        packer.Attempt(place, [&] {
            const std::vector<std::string> cells = SplitCells(line);
            if (cells.size() > columns.size())
                throw ValueError(fmt::format("{} cells under {} names", cells.size(), columns.size()), place);
            Value row = AtPlace(Value::Map(), place);
            for (size_t i = 0; i < cells.size(); ++i) {
                // An empty cell, like one missing at the end of the line, adds no field at all, so
                // Normalise treats it as left out rather than as an empty value.
                if (!cells[i].empty())
                    row.Append(columns[i]->name, ReadCell(cells[i], *columns[i]->type));
            }
            rows.Add(std::move(row));
        });
    }
    return rows;
}

/// The record as the field table writes it: checked, complete, and with enumerations as numbers.
Value Normalise(const Value& source, const TypeInfo& type) {
    // The source is read into a new record and written back from it, so fields that the source
    // leaves out appear with the value they have in that record.
    const std::shared_ptr<void> record = type.CreateShared();
    ValueReader reader;
    reader.isSource = true;
    reader.ReadRecord(source, record.get(), type);
    return Reflection::WriteRecord(record.get(), type);
}

const TypeInfo& TableTypeOf(const SourceFile& file) {
    const TypeInfo* type = MasterTypeOf(file.Stem());
    if (!type)
        throw ValueError(fmt::format("there is no master table \"{}\"", file.Stem()), file.Place());
    return *type;
}

// Registrations run while globals are initialised, in no fixed order between source files. A
// static inside a function is built at its first use, so it exists whichever comes first; the two
// registries below rely on the same.
std::multimap<std::string, RowSource>& RowSources() {
    static std::multimap<std::string, RowSource> sources;
    return sources;
}

// Appends the rows of every source registered for this exact name, then sorts by id and looks for
// duplicates. A table without sources returns early and keeps its order unchecked. With sources,
// the first field of a row must be its integer id.
void AddDerivedRows(Packer& packer, const std::string& assetName, std::vector<Value>& rows) {
    const auto [first, last] = RowSources().equal_range(assetName);
    if (first == last)
        return;
    for (auto source = first; source != last; ++source) {
        const Value derived = source->second(packer);
        rows.insert(rows.end(), derived.Items().begin(), derived.Items().end());
    }
    const auto idOf = [](const Value& row) { return row.At(0).AsInt(); };
    // Equal ids become neighbours, and the stable sort keeps a written row ahead of a derived one.
    // If both have id 3, the derived row is refused and the message points to the written one.
    std::ranges::stable_sort(rows, {}, idOf);
    for (size_t i = 1; i < rows.size(); ++i) {
        if (idOf(rows[i]) == idOf(rows[i - 1]))
            packer.Refuse(rows[i].Line(), fmt::format("the id {} is taken by {}", idOf(rows[i]),
                                                      packer.GetSources().Describe(rows[i - 1].Line())));
    }
}

std::vector<std::pair<std::string, RowCheck>>& RowChecks() {
    static std::vector<std::pair<std::string, RowCheck>> checks;
    return checks;
}

// Runs every check whose prefix fits the name and throws the first reason given; an empty string
// means that the row passed.
void CheckRow(const std::string& assetName, const Value& row) {
    for (const auto& [prefix, check] : RowChecks()) {
        if (!assetName.starts_with(prefix))
            continue;
        if (const std::string reason = check(row); !reason.empty())
            throw ValueError(reason, row.Line());
    }
}

std::vector<std::pair<std::string, SourceCheck>>& SourceChecks() {
    static std::vector<std::pair<std::string, SourceCheck>> checks;
    return checks;
}

void CheckSource(const std::string& assetName, const Value& source) {
    for (const auto& [prefix, check] : SourceChecks()) {
        if (assetName.starts_with(prefix))
            check(source);
    }
}

Value ReadRows(Packer& packer, const SourceFile& file) {
    const FieldInfo* field = TableTypeOf(file).FindField(ROWS_FIELD);
    if (!field)
        throw ValueError("this table has no rows: write its fields as a YAML map", file.Place());
    const TypeInfo& rowType = field->type->item->record();
    const Value sources = file.Path().ends_with(".csv") ? ReadCsv(packer, file, rowType) : file.Yaml();
    Value rows = Value::List();
    for (const Value& source : sources.Items())
        packer.Attempt(source.Line(), [&] {
            // The line is put back on the normalised row because later messages, such as the one
            // for a taken id, need it. The row is added before its check, so a row that fails the
            // check is still in the list.
            rows.Add(AtPlace(Normalise(source, rowType), source.Line()));
            CheckRow(file.Stem(), rows.Items().back());
        });
    AddDerivedRows(packer, file.Stem(), rows.Items());
    return rows;
}

// A YAML map is one record; a CSV file or a YAML list goes through ReadRows.
void PackTable(Packer& packer, const SourceFile& file) {
    const TypeInfo& type = TableTypeOf(file);
    Value fields = Value::Map();
    if (file.Path().ends_with(".yaml") && file.Yaml().IsMap()) {
        // Its source first, where every entry still has its line.
        packer.Attempt(file.Place(), [&] { CheckSource(file.Stem(), file.Yaml()); });
        fields = Normalise(file.Yaml(), type);
        // A table written as one record, such as an enemy's AI, is checked as a whole.
        packer.Attempt(file.Yaml().Line(), [&] { CheckRow(file.Stem(), AtPlace(fields, file.Yaml().Line())); });
    } else {
        // A row is stored as a list in field order, which is smaller and faster to read than a map.
        Value& rows = fields.Set(ROWS_FIELD, ReadRows(packer, file));
        // The field names are dropped only now, because the row checks look fields up by name.
        for (Value& row : rows.Items())
            row = Value::List(std::move(row.Items()));
    }
    packer.AddAsset(Destination::Parse("builtin/tables/" + file.Stem(), file.Place()), type.Name(), std::move(fields));
}

} // namespace

// Uses the first file in path order whose stem fits and returns a null value if there is none. The
// rows still have their field names and include derived ones, so a row source that asks for its
// own table, directly or through another, would recurse without end.
Value ReadTableRows(Packer& packer, const std::string& assetName) {
    for (const SourceFile* file : packer.GetSources().Under("tables/")) {
        if (file->Stem() == assetName)
            return ReadRows(packer, *file);
    }
    return {};
}

// The result is always true; it exists so that a registration can be the initialiser of a global
// constant.
bool AddRowCheck(std::string assetNamePrefix, RowCheck check) {
    RowChecks().emplace_back(std::move(assetNamePrefix), check);
    return true;
}

bool AddSourceCheck(std::string assetNamePrefix, SourceCheck check) {
    SourceChecks().emplace_back(std::move(assetNamePrefix), check);
    return true;
}

// The name must match in full, unlike the prefixes of the checks, and several sources may serve
// one table.
bool AddRowSource(std::string assetName, RowSource source) {
    RowSources().emplace(std::move(assetName), source);
    return true;
}

PACK_STEP("tables/*.csv", PackTable);
PACK_STEP("tables/*.yaml", PackTable);
