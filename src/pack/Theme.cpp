/*
 * Replaces the dollar names in YAML values by what they stand for. Substitute walks lists and maps
 * and hands each text to SubstituteText, which finds the mentions and asks Lookup for their
 * values. Lookup tries the scopes from the inside out, then the theme's own entries, then the text
 * tables, whose rows are read on first use and kept. Values come back with a source line, so a
 * later refusal can point at the place where the name was written.
 */
#include "pack/Theme.h"

#include "pack/Packer.h"
#include "pack/TableStep.h"
#include "pack/Yaml.h"

namespace {

// The dot is no name character, so "$ink.x" reads the name "ink" and leaves ".x" as plain text.
// Only the text tables get past a dot.
constexpr std::string_view NAME_CHARACTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789";
constexpr float PERCENT = 100;

bool IsTextTable(std::string_view name) {
    return name == "Common" || name == "Message";
}

struct Mention {
    /// Empty when the dollar starts no name.
    std::string_view name;
    // Offset in the whole text just after the mention, where the search for the next dollar goes
    // on.
    size_t end;
};

/// Reads "$name", "$(name)" or "$Table.Name" at `dollar`.
Mention ReadMention(std::string_view text, size_t dollar) {
    const size_t start = dollar + 1;
    // The bracketed form ends a name where more letters follow: "$(ink)s" gives "ink" and the end
    // 6. What is inside is taken as it stands, so it may hold a dot after any table name. Without
    // a closing bracket the dollar starts no name.
    if (const size_t close = text.find(')', start); text.substr(start).starts_with('(') && close != text.npos) {
        return {text.substr(start + 1, close - start - 1), close + 1};
    }
    // A name starts with a letter, so the dollar in "$5" stays a plain dollar.
    if (start == text.size() || !std::isalpha(static_cast<unsigned char>(text[start])))
        return {{}, start};
    const auto endOfName = [text](size_t from) {
        return std::min(text.find_first_not_of(NAME_CHARACTERS, from), text.size());
    };
    size_t end = endOfName(start);
    // "$Common.12" becomes the single name "Common.12", which Lookup splits again at the dot.
    if (IsTextTable(text.substr(start, end - start)) && text.substr(end).starts_with('.'))
        end = endOfName(end + 1);
    return {text.substr(start, end - start), end};
}

/// `rest` is what follows the name in "$ink 40%".
std::optional<Value> WithOpacity(const Value& value, std::string_view rest) {
    // An empty result means that this is no colour with a percentage, and the caller then joins
    // the parts as ordinary text. For "$ink 40%" the rest is " 40%", and the colour gets the alpha
    // 0.4.
    if (!value.IsString() || !value.AsString().starts_with('#') || !rest.starts_with(' ') || !rest.ends_with('%'))
        return {};
    const auto color = Color::Parse(value.AsString());
    const auto percent = Strings::ParseFloat(rest.substr(0, rest.size() - 1));
    if (!color || !percent)
        return {};
    return "#" + color->WithAlpha(*percent / PERCENT).ToHex();
}

} // namespace

std::string ScalarText(const Value& value) {
    if (value.IsInt())
        return std::to_string(value.AsInt());
    return value.IsNumber() ? fmt::format("{}", value.AsDouble()) : value.AsString();
}

// Entries are substituted and stored one at a time, so an entry can use the names stored before it
// but not those that come later. Without a theme.yaml the theme has no entries, and scopes and
// text tables still work.
Theme::Theme(Packer& packer) : m_Packer(packer) {
    const SourceFile* file = packer.GetSources().Find("theme.yaml");
    if (!file)
        return;
    packer.Attempt(file->Place(), [&] {
        const Value& entries = file->Yaml();
        for (const std::string& name : entries.Keys())
            m_Scope.values.Set(name, Substitute(entries[name]));
    });
}

Value Theme::Substitute(const Value& value, const Scope* scope) {
    if (value.IsString())
        return SubstituteText(value, scope);
    // Past this line the value is a list or a map with something in it. Everything else holds no
    // names and goes back unchanged.
    if (value.Size() == 0)
        return value;
    Value result = AtPlace(value.IsMap() ? Value::Map() : Value::List(), value.Line());
    if (value.IsList()) {
        for (const Value& item : value.Items())
            result.Add(Substitute(item, scope));
        return result;
    }
    // A "<<" is held back until the map's own entries are in place, because MergeMissing adds only
    // absent keys and the map's own entries must win. ParseYaml leaves a "<<" here only when it is
    // a text such as "$base", which has to be substituted before there is a map to merge.
    for (size_t i = 0; i < value.Size(); ++i) {
        if (value.Keys()[i] != "<<")
            result.Append(value.Keys()[i], Substitute(value.At(i), scope));
    }
    if (const Value* merged = value.Find("<<"))
        MergeMissing(result, Substitute(*merged, scope));
    return result;
}

Value Theme::SubstituteText(const Value& value, const Scope* scope) {
    const std::string_view text = value.AsString();
    std::string result;
    size_t done = 0;
    // The search goes on from the end of the mention in the source text, so a dollar inside a
    // replacement is not expanded again.
    for (size_t dollar = text.find('$'); dollar != text.npos; dollar = text.find('$', done)) {
        result += text.substr(done, dollar - done);
        const Mention mention = ReadMention(text, dollar);
        done = mention.end;
        if (mention.name.empty()) {
            result += '$';
            // A doubled dollar writes one: the second is skipped here, so "$$ink" gives the text
            // "$ink".
            done += text.substr(done).starts_with('$');
            continue;
        }
        const Value found = Lookup(value, mention.name, scope);
        // A text that is nothing but one mention takes the value itself, so a number, list or map
        // keeps its type. Inside a longer text it is written out by ScalarText.
        if (dollar == 0 && done == text.size())
            return found;
        if (const auto faded = dollar == 0 ? WithOpacity(found, text.substr(done)) : std::nullopt)
            return AtPlace(*faded, value.Line());
        result += ScalarText(found);
    }
    return AtPlace(result.append(text.substr(done)), value.Line());
}

Value Theme::Lookup(const Value& where, std::string_view name, const Scope* scope) {
    for (; scope; scope = scope->outer) {
        // A value that has its own line keeps it, and one without a line takes that of the
        // mention.
        if (const Value* found = scope->values.Find(name))
            return found->Line() ? *found : AtPlace(*found, where.Line());
    }
    if (const Value* found = Find(name))
        return AtPlace(*found, where.Line());
    // Only a name found nowhere else is split, so an entry whose own name holds a dot comes before
    // a table text. "Common.12" asks the table "Common" for the row "12".
    const size_t dot = name.find('.');
    if (dot == name.npos)
        where.Refuse(fmt::format("${} is no parameter and not in the theme", name));
    return AtPlace(TableText(where, name.substr(0, dot), name.substr(dot + 1)), where.Line());
}

std::string Theme::TableText(const Value& where, std::string_view table, std::string_view id) {
    const std::string assetName = fmt::format("Text_{}", table);
    // Tables are kept by asset name, so many mentions of one table read its rows once. An empty
    // result is kept too.
    if (!m_TextRows.contains(assetName))
        m_TextRows[assetName] = ReadTableRows(m_Packer, assetName);
    const TypeInfo* tableType = TypeInfo::Find(assetName + "DB");
    const FieldInfo* rows = tableType ? tableType->FindField("m_Params") : nullptr;
    // The id may be a number or a name from the enumeration that types the table's m_ID field. The
    // rows hold enumerations as numbers, so a name is turned into its number before the
    // comparison. If neither reading works, no row matches and the mention is refused.
    std::optional<int64_t> number = Strings::ParseInt64(id);
    if (!number && rows)
        number = EnumNames::Parse(*rows->type->item->record().FindField("m_ID")->type->id, id);
    for (const Value& row : m_TextRows[assetName].Items()) {
        // A row without a text gives an empty one, while a missing row is an error.
        if (number && row["m_ID"] == Value(*number))
            return row["m_Text"].IsNull() ? "" : row["m_Text"].AsString();
    }
    where.Refuse(fmt::format("{} has no text {}", assetName, id));
}
