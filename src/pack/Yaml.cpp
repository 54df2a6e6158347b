/*
 * Turns YAML into Value trees that know their source lines, and offers the checks and merges used
 * on them. yaml-cpp's parser reports events to ValueBuilder, which keeps a stack of the lists and
 * maps still open. Scalars, aliases and closed containers all go through Put, which places them in
 * the innermost open container or makes them the document. Only the first document of a file is
 * read.
 */
#include "pack/Yaml.h"

#include "pack/Sources.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/mark.h>
#include <yaml-cpp/parser.h>

#include <sstream>

namespace {

constexpr std::string_view MERGE_KEY = "<<";
// yaml-cpp gives this tag to plain scalars without a tag of their own. Quoted ones come with
// another tag and so stay texts: "12" in quotes is no number.
constexpr std::string_view UNQUOTED_TAG = "?";

class ValueBuilder : public YAML::EventHandler {
public:
    explicit ValueBuilder(const SourceFile& file) : m_File(file) {}

    Value document;

private:
    // A list or map whose end has not been reached. For a map, `key` holds the key that still
    // waits for its value, and is empty when a key comes next.
    struct Open {
        Value value;
        YAML::anchor_t anchor;
        std::optional<Value> key = {};
    };

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Put(At(mark, {}), anchor); }
    // An alias puts in a copy of the finished value. It names no anchor itself, so nothing is
    // stored again.
    void OnAlias(const YAML::Mark&, YAML::anchor_t anchor) override { Put(m_Anchors[anchor], YAML::NullAnchor); }
    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& text) override {
        // Map keys are never parsed, so a key 12 stays the text "12" and can be read with
        // AsString.
        Put(At(mark, tag == UNQUOTED_TAG && !WantsKey() ? ParseScalar(text) : Value(text)), anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        m_Open.push_back({At(mark, Value::List()), anchor});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        m_Open.push_back({At(mark, Value::Map()), anchor});
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    Value At(const YAML::Mark& mark, Value value) const {
        // yaml-cpp counts lines from zero and the source's places from one.
        return AtPlace(std::move(value), m_File.Place(mark.line + 1));
    }
    bool WantsKey() const { return !m_Open.empty() && m_Open.back().value.IsMap() && !m_Open.back().key; }

    // Takes the container off the stack before Put, so that Put sees the one around it. Merging
    // comes first, so that an anchor on this map stores it with the merged entries.
    void Close() {
        Open closed = std::move(m_Open.back());
        m_Open.pop_back();
        // A merge of a named value waits until the names are known.
        if (const Value* merged = closed.value.Find(MERGE_KEY); merged && !merged->IsString()) {
            // A copy, because `merged` points into the map that Remove is about to change.
            const Value from = *merged;
            closed.value.Remove(MERGE_KEY);
            MergeMissing(closed.value, from);
        }
        Put(std::move(closed.value), closed.anchor);
    }

    void Put(Value value, YAML::anchor_t anchor) {
        // Stored before the value is moved away below.
        if (anchor != YAML::NullAnchor)
            m_Anchors[anchor] = value;
        if (m_Open.empty()) {
            document = std::move(value);
        } else if (WantsKey()) {
            m_Open.back().key = std::move(value);
        } else if (Open& open = m_Open.back(); open.key) {
            // Emptying the key makes the map ready for its next one, even though this pair is not
            // added yet.
            const Value key = *std::exchange(open.key, std::nullopt);
            if (open.value.Find(key.AsString()))
                key.Refuse(fmt::format("\"{}\" is given twice", key.AsString()));
            open.value.Append(key.AsString(), AtPlace(std::move(value), key.Line()));
        } else {
            open.value.Add(std::move(value));
        }
    }

    const SourceFile& m_File;
    std::vector<Open> m_Open;
    std::unordered_map<YAML::anchor_t, Value> m_Anchors;
};

} // namespace

Value ParseYaml(const SourceFile& file) {
    std::istringstream text(file.Text());
    ValueBuilder builder(file);
    try {
        YAML::Parser(text).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        throw ValueError(error.msg, file.Place(error.mark.line + 1));
    }
    // An empty source brings no value event, so the document has no line yet. It is returned as a
    // null placed at the file.
    return builder.document.Line() ? std::move(builder.document) : AtPlace({}, file.Place());
}

Value ParseScalar(const std::string& text) {
    if (text == "true" || text == "false")
        return text == "true";
    // Only texts made of these characters can be numbers, so words such as "nan" and "inf" stay
    // texts. An empty text needs its own test, because the search finds nothing wrong in it.
    if (text.empty() || text.find_first_not_of("+-.0123456789eE") != text.npos)
        return text;
    // A whole number counts only if it is written back the same way. "42" becomes a number, but
    // "007" would come back as "7" and so stays a text, without being tried as a double.
    if (const auto whole = Strings::ParseInt64(text))
        return std::to_string(*whole) == text ? Value(*whole) : Value(text);
    if (const auto number = Strings::ParseDouble(text))
        return *number;
    return text;
}

// Entries already in `map` win, and in a list of maps the earlier one wins over the later. Nested
// maps are not combined: if both sides have the key "style", the one in `map` stays whole.
void MergeMissing(Value& map, const Value& from) {
    if (from.IsList()) {
        for (const Value& each : from.Items())
            MergeMissing(map, each);
        return;
    }
    if (!from.IsMap())
        from.Refuse("only a map can be merged");
    for (size_t i = 0; i < from.Size(); ++i) {
        if (!map.Find(from.Keys()[i]))
            map.Append(from.Keys()[i], from.At(i));
    }
}

// Stops at the first unknown key and refuses it at that entry's own line. A listed key that is
// absent is no error here.
void ExpectKeys(const Value& map, std::string_view what, std::initializer_list<std::string_view> keys) {
    if (!map.IsMap())
        map.Refuse(fmt::format("expected {}, which is a map", what));
    for (const std::string& key : map.Keys()) {
        if (std::ranges::find(keys, key) != keys.end())
            continue;
        const std::vector<std::string> known(keys.begin(), keys.end());
        map[key].Refuse(fmt::format("{} has no \"{}\" (it has {})", what, key, Strings::Join(known, ", ")));
    }
}
