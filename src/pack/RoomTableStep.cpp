/*
 * Packs the animation tag table from YAML into a sheet-based byte table. PackRoomTable checks
 * which table the file says it is, AnimeTagTable reads its two lists through Rows, and GroupRow or
 * ActRow turns each entry into a row of typed cells. The cells carry no field names, so their
 * order and types within a row are the format. One refused row is enough to keep the asset from
 * being added, but only after both lists have been checked.
 */
#include "pack/Packer.h"
#include "pack/XlsBinWriter.h"
#include "pack/Yaml.h"
#include "room/anim/RoomBinaryTable.h"
#include "room/chara/RoomCharaActMode.h"

// The room's byte tables are written from YAML: the animation tag table ("animetag"), whose groups name the clips
// of room characters and whose act rows give the chances of the act that follows each act mode.

namespace {

using Cell = XlsBinWriter::Cell;

// An act row has 1 + 2 * 4 = 9 cells, however many next acts are given.
constexpr int kNextActs = 4;

// Checks that the name is a known mode but returns the name itself, since the sheet stores modes
// as text.
std::string ModeName(const Value& value) {
    const std::string& name = value.AsString();
    if (RoomCharaActMode::GetNameToMode(name) == RoomCharaActMode::eMode::None) {
        value.Refuse(fmt::format("\"{}\" is no act mode (Idle, Move, Tweet, Enjoy, Rejoice, ObjEvent, Sleep, Pic, "
                                 "RoomOut)",
                                 name));
    }
    return name;
}

XlsBinWriter::Row GroupRow(const Value& group) {
    ExpectKeys(group, "an animation group", {"key", "lr", "type", "kind", "base"});
    const int kind = int(group["kind"].AsInt());
    if (kind < 1 || kind > 3) {
        group["kind"].Refuse(
            fmt::format("kind {} is none of 1 and 2 (one clip a facing) and 3 (start, loop, end)", kind));
    }
    // A group without "lr" counts as 1, and any value other than 0 is stored as 1.
    const int64_t lr = group.Find("lr") ? group["lr"].AsInt() : 1;
    const int64_t mask = group.Find("type") ? group["type"].AsInt() : 0;
    // The mask is stored as a signed 16-bit cell, where 32768 would turn negative. The cast below
    // relies on this range.
    if (mask < 0 || mask > INT16_MAX) {
        group["type"].Refuse("a character mask is 0 or a set of bits below 32768");
    }
    if (group["key"].AsString().empty() || group["base"].AsString().empty()) {
        group.Refuse("a group needs its key and its base clip name");
    }
    return {Cell::Text(group["key"].AsString()), Cell::Short(int16_t(lr != 0)), Cell::Short(int16_t(mask)),
            Cell::Int(kind), Cell::Text(group["base"].AsString())};
}

// Makes the mode followed by four pairs of chance and name. {Move: 60, Sleep: 40} gives 60, Move,
// 40, Sleep and then two pairs of 0 and an empty text.
XlsBinWriter::Row ActRow(const Value& act) {
    ExpectKeys(act, "an act row", {"mode", "next"});
    const Value& next = act["next"];
    if (!next.IsMap() || next.Size() > kNextActs) {
        next.Refuse(fmt::format("\"next\" maps at most {} act modes to their chances in percent", kNextActs));
    }
    XlsBinWriter::Row row{Cell::Text(ModeName(act["mode"]))};
    for (size_t i = 0; i < kNextActs; ++i) {
        // Unused places are filled so that every act row has the same width.
        if (i >= next.Size()) {
            row.push_back(Cell::Float(0));
            row.push_back(Cell::Text(""));
            continue;
        }
        const float chance = next.Items()[i].AsFloat();
        // Written as a negation so that NaN is refused too, which "chance <= 0" would let through.
        if (!(chance > 0)) {
            next.Items()[i].Refuse("a chance is a percentage above 0");
        }
        // A map's key is a bare string without a line, so it borrows the line of its chance, and
        // ModeName can then refuse it at the right place.
        const Value name = AtPlace(Value(next.Keys()[i]), next.Items()[i].Line());
        row.push_back(Cell::Float(chance));
        row.push_back(Cell::Text(ModeName(name)));
    }
    return row;
}

/// The rows of a sheet; each bad row is refused at its line, and the others are still checked.
std::vector<XlsBinWriter::Row> Rows(Packer& packer, const Value& list, XlsBinWriter::Row (*row)(const Value&),
                                    bool& isGood) {
    // A refused row is missing from the result, so the rows are fit for use only while isGood is
    // still true.
    std::vector<XlsBinWriter::Row> rows;
    for (const Value& item : list.Items()) {
        isGood &= packer.Attempt(item.Line(), [&] { rows.push_back(row(item)); });
    }
    return rows;
}

std::optional<Bytes> AnimeTagTable(Packer& packer, const Value& source) {
    ExpectKeys(source, "the animation tag table", {"table", "animedata", "Action"});
    bool isGood = true;
    // Both lists are read before the flag is tested, so one run reports the errors of both.
    auto groups = Rows(packer, source["animedata"], &GroupRow, isGood);
    auto acts = Rows(packer, source["Action"], &ActRow, isGood);
    if (!isGood) {
        return std::nullopt;
    }
    XlsBinWriter writer;
    writer.AddSheet("animedata", std::move(groups));
    writer.AddSheet("Action", std::move(acts));
    return writer.Write();
}

void PackRoomTable(Packer& packer, const SourceFile& file) {
    const Value& source = file.Yaml();
    const Value& kind = source["table"];
    // When "table" is missing there is no value whose line could be shown, so the whole source is
    // refused instead.
    if (!kind.IsString() || kind.AsString() != "animetag") {
        (kind.IsNull() ? source : kind).Refuse("a room table says which it is: \"table: animetag\"");
    }
    RoomBinaryTable table;
    if (auto bytes = AnimeTagTable(packer, source)) {
        table.m_Bytes = std::move(*bytes);
        packer.AddAsset(Destination::Of(file), RoomBinaryTable::StaticType().Name(), ToValue(table));
    }
}

} // namespace

PACK_STEP("bundles/*.roomtable.yaml", PackRoomTable);
