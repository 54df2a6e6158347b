// The room's action-script file as its bundle holds it: every furniture action's script.
#include "room/script/RoomActionDataPakage.h"
#include "support/Fuzz.h"

// Takes the raw bytes of the packed binary tables as seeds, then parses each input into a fresh
// table and visits every key of every script in it.
std::vector<Bytes> Fuzz::Seeds() {
    std::vector<Bytes> seeds;
    for (const AssetData& asset : PackedAssets("", [](const std::string& kind) { return kind == "RoomBinaryTable"; })) {
        if (const Value* bytes = asset.data.Find("m_Bytes"); bytes && bytes->GetKind() == Value::Kind::Binary) {
            seeds.emplace_back(bytes->AsBinary().begin(), bytes->AsBinary().end());
        }
    }
    return seeds;
}

void Fuzz::Read(ByteView input) {
    RoomActionDataPakage pakage;
    (void)pakage.ReadBytes(input);
    // The result of the read is dropped, so the walk also covers whatever a failed read leaves in
    // the table.
    for (const auto& script : pakage.m_TagTable) {
        for (const auto& key : script->m_Table) {
            (void)key->m_Time;
        }
    }
}
