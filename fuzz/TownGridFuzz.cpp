// The town's grid as the server keeps it: the text of a stored town, the chunk inside it, and the building list
// inside a good chunk. A grid that reads is taken into the player's town and written again.
#include "data/player/UserDataManager.h"
#include "net/codec/Base64Json.h"
#include "net/convert/WWWComUtil.h"
#include "net/wire/Town.h"
#include "platform/crypto/Base64.h"
#include "support/Fuzz.h"
#include "town/TownServerForm.h"
#include "town/UserTownData.h"
#include "town/UserTownUtil.h"

namespace {

UserDataManager& Player() {
    static UserDataManager player;
    return player;
}

void ReadGrid(std::string text) {
    (void)Player();
    WWWTypes::PlayerTown stored;
    stored.managedTownId = 1;
    stored.gridData = std::move(text);
    (void)WWWComUtil::SetTownBuildListKey({MakeRef<WWWTypes::PlayerTown>(stored)}, true);
    (void)UserTownUtil::CreateTownBuildListString();
}

void ReadText(ByteView text) {
    ReadGrid(std::string(Strings::AsText(text)));
}

/// The chunk's JSON, as the Base64 of a good text would carry it.
void ReadChunk(ByteView json) {
    ReadGrid(Base64::Encode(json));
}

/// The list's JSON inside a good chunk of either kind, the first byte choosing.
void ReadList(ByteView json) {
    if (json.empty()) {
        return;
    }
    TownServerForm::DataChunk chunk;
    chunk.m_Ver = 1;
    chunk.m_DataType = json[0] % 2 ? TownServerForm::eDataType::DebugPlay : TownServerForm::eDataType::Build;
    chunk.m_Data = Base64::Encode(json.subspan(1));
    ReadGrid(Base64Json::Write(chunk));
}

using Reader = void (*)(ByteView);
const Reader READERS[] = {ReadText, ReadChunk, ReadList};

} // namespace

std::vector<Bytes> Fuzz::Seeds() {
    UserTownData& town = *Player().GetUserTownData();
    town.ClearData(1, 0);
    town.AddBuildObjectData(MakeRef<UserTownData::BuildObjectData>(0x40000001, 30, true, 500, 4, 400));
    town.AddBuildObjectData(MakeRef<UserTownData::BuildObjectData>(0, 10, true, 0, 1, 0));
    const std::string grid = UserTownUtil::CreateTownBuildListString();
    const std::string debug = UserTownUtil::CreateTownDebugPlayString();
    std::vector<Bytes> seeds;
    for (const std::string& text : {grid, debug}) {
        seeds.push_back(Chosen(0, Strings::AsBytes(text)));
        const Bytes chunk = *Base64::Decode(text);
        seeds.push_back(Chosen(1, chunk));
        const auto read = UserTownUtil::GetDataChunk(text);
        Bytes list{static_cast<uint8_t>(read->m_DataType == TownServerForm::eDataType::DebugPlay)};
        const Bytes inner = *Base64::Decode(read->m_Data);
        list.insert(list.end(), inner.begin(), inner.end());
        seeds.push_back(Chosen(2, list));
    }
    town.ClearData(1, 0);
    return seeds;
}

void Fuzz::Read(ByteView input) {
    const auto [reader, rest] = Choose(input, std::size(READERS));
    READERS[reader](rest);
}
