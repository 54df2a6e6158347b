/*
 * Builds the binary action-script asset of a room from YAML. Data goes down one level at a time:
 * the file's scripts, each script's keys, each key's fields, with the table in Kinds() deciding
 * which fields a key has, in what order and in what form. Each script is first written to a buffer
 * of its own, and the buffers are joined behind a table of offsets once their sizes are known. A
 * refused key or script clears a shared flag while the rest is still checked, and a cleared flag
 * means that no asset is added at all.
 */
#include "data/binary/BinaryWrite.h"
#include "data/binary/CRC32.h"
#include "pack/Packer.h"
#include "pack/Yaml.h"
#include "room/anim/RoomBinaryTable.h"
#include "room/script/ActXlsKey.h"

// The furniture actions' scripts (`*.roomaction.yaml`) are written from YAML into the room's action-script file.
// A key names its kind and its fields by the names below; times and durations are frames of 1/30 s.

namespace {

/// A Group is the name of a clip group of the animation tag table, written as its key code (the name's CRC-32).
enum class eField { Int, Float, Bool, Text, Vector, Choice, Group };

// One field of a key. The name is the one looked up in the YAML, and the type decides how the
// value is written and what stands in for it when it is absent. The choices are read for a Choice
// only.
struct FieldSpec {
    const char* name;
    eField type;
    /// The names of a choice's values, in their order.
    std::initializer_list<const char*> choices = {};
};

// The order of the fields is the order in which they are written, whatever order the YAML uses, so
// moving an entry changes the binary layout.
struct KindSpec {
    const char* name;
    std::initializer_list<FieldSpec> fields;
};

// In these lists the position of a name is the number written: "Non" is 0, "Move" 1, "Popup" 2. A
// new name put anywhere but at the end renumbers those behind it.
constexpr auto kWait = {"Non", "Move", "Popup"};
constexpr auto kAttach = {"Non", "R", "L"};
// An absent choice is written as 0, which here is "Chara" and not "Non", unlike in the two lists
// above.
constexpr auto kCalc = {"Chara", "Non", "LinkOffset", "ChrTrs", "LinkOffTrs", "ChrTrsNonReverse", "CharaNonReverse"};
constexpr auto kMove = {"TargetTime", "TargetSpeed", "BaseTime", "BaseSpeed", "BasePos", "LocTarget"};
constexpr auto kDir = {"TargetDir", "TargetRevDir", "Left", "Right"};

/// Every kind, by its number, with its fields in the order of the file.
const std::array<KindSpec, IRoomScriptData::KIND_NUM>& Kinds() {
    using enum eField;
    // The position is the kind's number: AnimePlay is 0, Wait 1, Jump 9. The table needs exactly
    // KIND_NUM entries, as a missing one would leave a null name for KindOf to compare. An
    // initializer_list only points at its elements, so the table is a static built in place, which
    // keeps them alive for as long as it lives.
    static const std::array<KindSpec, IRoomScriptData::KIND_NUM> kinds{{
        {"AnimePlay", {{"anime", Int}, {"sequence", Int}, {"loop", Bool}, {"group", Group}}},
        {"Wait", {{"dummy", Int}, {"wait", Choice, kWait}}},
        {"AnimeWait", {{"offset", Float}}},
        {"Bind",
         {{"node", Text}, {"target", Text}, {"link", Int}, {"attach", Choice, kAttach}, {"calc", Choice, kCalc}}},
        {"NonBind", {{"node", Text}, {"link", Int}}},
        {"ViewMode", {{"target", Text}, {"view", Bool}, {"tag", Int}}},
        {"Move", {{"frames", Int}, {"speed", Float}, {"offset", Vector}, {"func", Choice, kMove}}},
        {"PopupMsg", {{"popup", Int}, {"frames", Int}}},
        {"SePlay", {{"se", Int}}},
        {"Jump", {{"random", Int}, {"offset", Int}, {"reset", Bool}}},
        {"FaceAnime", {{"dummy", Int}, {"wait", Choice, kWait}}},
        {"ProgramEvent", {{"event", Int}, {"option", Int}, {"frames", Int}}},
        {"ObjectDir", {{"func", Choice, kDir}}},
        {"Effect", {{"effect", Int}, {"offset", Vector}, {"size", Float}}},
        {"BaseTrs", {{"target", Text}, {"pos", Vector}, {"rot", Float}}},
        {"PosAnime", {{"target", Text}, {"frames", Int}, {"pos", Vector}}},
        {"RotAnime", {{"target", Text}, {"frames", Int}, {"rot", Float}}},
        {"BindRot", {{"target", Text}, {"on", Bool}}},
        {"FrameChange", {{"frame", Int}}},
        {"CharaViewMode", {{"target", Text}, {"view", Bool}, {"tag", Int}}},
        {"ObjAnime", {{"anime", Int}, {"key", Int}, {"loop", Bool}, {"name", Text}}},
        {"CharaCfg", {{"layer", Int}, {"z", Float}}},
        {"CueSe", {{"cue", Text}, {"volume", Float}}},
        {"ObjCfg", {{"layer", Int}, {"z", Float}, {"target", Text}}},
        {"ObjLinkActive", {{"on", Bool}}},
        {"ReflectMoveFlg", {{"on", Bool}}},
        {"ForceViewMode", {{"target", Text}, {"view", Bool}, {"tag", Int}}},
        {"ResetBaseRot", {{"target", Text}}},
        {"BaseTrsNonRev", {{"target", Text}, {"pos", Vector}, {"rot", Float}}},
        {"ResetAnime", {{"anime", Int}, {"group", Group}}},
        {"ResetObjAnime", {{"anime", Int}, {"name", Text}}},
    }};
    return kinds;
}

// Joins the allowed values for an error message: the attach choices give "Non, R, L".
std::string Names(std::initializer_list<const char*> names) {
    std::string text;
    for (const char* name : names) {
        text += (text.empty() ? "" : ", ") + std::string(name);
    }
    return text;
}

// Finds the kind by its exact name and returns its index, which is both the number written and the
// index into Kinds(). Anything that is not a string matches nothing. The function has no return
// after the refusal, so Refuse must not come back.
int KindOf(const Value& value) {
    const auto& kinds = Kinds();
    for (size_t i = 0; i < kinds.size(); ++i) {
        if (value.IsString() && value.AsString() == kinds[i].name) {
            return int(i);
        }
    }
    std::string all;
    for (const auto& kind : kinds) {
        all += (all.empty() ? "" : ", ") + std::string(kind.name);
    }
    value.Refuse(fmt::format("\"{}\" is no kind of key ({})", value.IsString() ? value.AsString() : "", all));
}

// Writes one field. A null value means that the key leaves the field out; a zero or empty value of
// the same form is written then, since the output has no field names and a skipped field would
// shift all that follow.
void WriteField(BinaryWrite& out, const FieldSpec& field, const Value* value) {
    switch (field.type) {
    case eField::Int: out.SetInt(value ? int32_t(value->AsInt()) : 0); break;
    case eField::Float: out.SetFloat(value ? value->AsFloat() : 0); break;
    // A flag goes out through SetByte, not SetInt, so changing a field between Bool and Int
    // changes the layout.
    case eField::Bool: out.SetByte(value && value->AsBool() ? 1 : 0); break;
    case eField::Text: out.SetString(value ? value->AsString() : std::string()); break;
    case eField::Group:
        if (value && !value->IsString()) {
            value->Refuse(
                fmt::format("\"{}\" names a clip group of the animation tag table (Idle, Walk...)", field.name));
        }
        // A hash above 0x7FFFFFFF becomes a negative number with the same bits. An absent group is
        // written as plain 0 and is not hashed.
        out.SetInt(value ? int32_t(CRC32::Calc(std::string_view(value->AsString()))) : 0);
        break;
    case eField::Vector:
        for (size_t i = 0; i < 3; ++i) {
            // The first pass already tests the whole list, before an item is indexed or a number
            // written, so [1, 2] is refused without reading past its end.
            if (value && (!value->IsList() || value->Items().size() != 3)) {
                value->Refuse(fmt::format("\"{}\" is a list of three numbers: [x, y, z]", field.name));
            }
            out.SetFloat(value ? value->Items()[i].AsFloat() : 0);
        }
        break;
    case eField::Choice: {
        int index = 0;
        if (value) {
            // The offset from the first choice is the number: "L" among the attach choices gives
            // 2. A value that is not a string is refused like an unknown name.
            const auto found = std::ranges::find_if(
                field.choices, [&](const char* name) { return value->IsString() && value->AsString() == name; });
            if (found == field.choices.end()) {
                value->Refuse(fmt::format("\"{}\" is no {} ({})", value->IsString() ? value->AsString() : "",
                                          field.name, Names(field.choices)));
            }
            index = int(found - field.choices.begin());
        }
        out.SetInt(index);
        break;
    }
    }
}

// Writes one key as its kind twice, its time and then its fields. For example {kind: Jump, random:
// 50, reset: true} gives the numbers 9, 9, 0, 50, 0 and the byte 1, with the absent time and
// offset as 0.
void WriteKey(BinaryWrite& out, const Value& key) {
    if (!key.IsMap()) {
        key.Refuse("a key is a map: {kind: ..., time: ..., and its fields}");
    }
    const int kind = KindOf(key["kind"]);
    const KindSpec& spec = Kinds()[size_t(kind)];
    // WriteField takes an absent field as zero, so a misspelt name would vanish without a word if
    // the names were not checked here first.
    for (const std::string& name : key.Keys()) {
        const bool known = name == "kind" || name == "time" ||
                           std::ranges::any_of(spec.fields, [&](const FieldSpec& field) { return name == field.name; });
        if (!known) {
            std::string fields;
            for (const FieldSpec& field : spec.fields) {
                fields += ", " + std::string(field.name);
            }
            key.Refuse(fmt::format("a {} key has no field \"{}\" (it has kind, time{})", spec.name, name, fields));
        }
    }
    const Value* time = key.Find("time");
    // The type is tested before the number is read. A key without a time fires at frame 0.
    if (time && (!time->IsNumber() || time->AsInt() < 0)) {
        time->Refuse("a key's time is a frame from the script's start, 0 or more");
    }
    out.SetInt(kind);
    out.SetInt(kind);
    out.SetInt(time ? int32_t(time->AsInt()) : 0);
    for (const FieldSpec& field : spec.fields) {
        WriteField(out, field, key.Find(field.name));
    }
}

// Writes the script's head and its keys. The flag is passed by reference because a bad key is
// caught by the inner Attempt: the caller's own Attempt would still see this script succeed.
void WriteScript(Packer& packer, BinaryWrite& out, const Value& script, bool& isGood) {
    ExpectKeys(script, "an action script", {"name", "key", "link", "keys"});
    if (!script.Find("name") || !script.Find("key")) {
        script.Refuse("a script has its name and the key by which a piece asks for it");
    }
    out.SetString(script["name"].AsString());
    out.SetInt(int32_t(script["key"].AsInt()));
    // -1 marks a script without a link, which keeps it apart from a link of 0.
    out.SetInt(script.Find("link") ? int32_t(script["link"].AsInt()) : -1);
    const Value* keys = script.Find("keys");
    if (keys && !keys->IsList()) {
        keys->Refuse("\"keys\" is a list of keys in the order they fire");
    }
    // The count is written before the keys are tried. If one is refused, the count and perhaps
    // half a key are already in the buffer, which does no harm only because the cleared flag
    // discards the whole file.
    out.SetInt(keys ? int32_t(keys->Items().size()) : 0);
    if (keys) {
        // Each bad key is refused at its line, and the others are still checked.
        for (const Value& key : keys->Items()) {
            isGood &= packer.Attempt(key.Line(), [&] { WriteKey(out, key); });
        }
    }
}

/// The file: four numbers (the second the count of scripts), the offsets of the scripts and of the file's end, and
/// the scripts. A bad script is refused at its line and the others are still checked.
std::optional<Bytes> ActionScriptFile(Packer& packer, const Value& source) {
    ExpectKeys(source, "the room's action scripts", {"scripts"});
    const Value& scripts = source["scripts"];
    if (!scripts.IsList()) {
        scripts.Refuse("\"scripts\" is a list of action scripts");
    }
    // The offsets stand ahead of the scripts in the file but depend on their sizes, so all bodies
    // are finished first.
    std::vector<Bytes> bodies;
    bool isGood = true;
    for (const Value& script : scripts.Items()) {
        // The right side of &= is evaluated before isGood is read, so a false that WriteScript
        // stores during the call is kept even when Attempt itself returns true.
        isGood &= packer.Attempt(script.Line(), [&] {
            BinaryWrite body;
            WriteScript(packer, body, script, isGood);
            bodies.push_back(body.PackToByte());
        });
    }
    if (!isGood) {
        return std::nullopt;
    }
    const int count = Count(bodies);
    BinaryWrite out;
    out.SetInt(0);
    out.SetInt(count);
    out.SetInt(0);
    out.SetInt(0);
    // The first script starts behind the four head numbers and count + 1 offsets. With two scripts
    // of 40 and 24 bytes that is 16 + 4 * 3 = 28, and the offsets are 28, 68 and 92.
    int at = 16 + 4 * (count + 1);
    for (const Bytes& body : bodies) {
        out.SetInt(at);
        at += Count(body);
    }
    // With the end as a last offset, the size of every script is the difference between its offset
    // and the next.
    out.SetInt(at);
    // The bodies must follow in the order of the offsets and with nothing between them, as the
    // sums above count their bytes alone.
    for (const Bytes& body : bodies) {
        out.SetByteTable(body);
    }
    return out.PackToByte();
}

// An empty result means that the errors were already reported through Attempt, so the step just
// adds no asset.
void PackRoomActions(Packer& packer, const SourceFile& file) {
    if (auto bytes = ActionScriptFile(packer, file.Yaml())) {
        RoomBinaryTable table;
        table.m_Bytes = std::move(*bytes);
        packer.AddAsset(Destination::Of(file), RoomBinaryTable::StaticType().Name(), ToValue(table));
    }
}

} // namespace

PACK_STEP("bundles/*.roomaction.yaml", PackRoomActions);
