// The room's byte tables as their bundles hold them: the animation tag table of room characters.
#include "room/anim/RoomAnimePlay.h"
#include "support/Fuzz.h"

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
    RoomAnimePlay::RoomAnimePlayTagList table;
    (void)table.ReadBytes(input);
    for (const auto& row : table.m_AnimeTag.m_AnimeAccess) {
        (void)RoomAnimePlay::MapNames(row);
        (void)RoomAnimePlay::ClipNames(row);
    }
}
