// A resident's day as the server keeps it: the text of a stored schedule, and the JSON inside a good one. A schedule
// that reads is taken into the town's residents, asked where it stands at each hour, and written again.
#include "data/player/UserDataManager.h"
#include "net/wire/Town.h"
#include "platform/core/Json.h"
#include "platform/crypto/Base64.h"
#include "support/Fuzz.h"
#include "town/UserFieldCharaData.h"
#include "town/UserScheduleData.h"

namespace {

constexpr int64_t RESIDENT = 7;

UserFieldCharaData& Residents() {
    static UserDataManager player;
    return *player.UserFieldChara();
}

void ReadSchedule(std::string text) {
    UserFieldCharaData& residents = Residents();
    residents.ClearAll(-1);
    WWWTypes::PlayerFieldPartyMember member;
    member.managedCharacterId = RESIDENT;
    member.characterId = 10000;
    member.roomId = 1;
    member.scheduleTable = std::move(text);
    residents.AddRoomInChara(member);
    const auto entry = residents.GetRoomInChara(RESIDENT);
    if (const auto day = entry->GetScheduleList(0)) {
        for (int hour = 0; hour < 24; ++hour) {
            if (UserScheduleData::Seg* seg = day->GetTable(day->IndexAt(hour * 3600))) {
                (void)seg->Holds(hour * 3600 + 1);
            }
        }
    }
    (void)residents.CreateRoomInChara(RESIDENT);
}

void ReadText(ByteView text) {
    ReadSchedule(std::string(Strings::AsText(text)));
}

/// The schedule's JSON, as the Base64 of a good text would carry it.
void ReadJson(ByteView json) {
    ReadSchedule(Base64::Encode(json));
}

using Reader = void (*)(ByteView);
const Reader READERS[] = {ReadText, ReadJson};

} // namespace

std::vector<Bytes> Fuzz::Seeds() {
    using UserScheduleData::eType;
    const auto day = MakeRef<UserScheduleData::ListPack>();
    day->m_Table = {{eType::Sleep, 0, 6 * 3600, 0},
                    {eType::Room, 6 * 3600, 3 * 3600, 1},
                    {eType::Town, 9 * 3600, 8 * 3600, 100},
                    {eType::Office, 17 * 3600, 5 * 3600, 1200},
                    {eType::Sleep, 22 * 3600, 2 * 3600, 0}};
    day->m_SettingTime = 638'500'000'000'000'000;
    UserScheduleData::Play play;
    play.m_DayListUp = {day, day};
    play.m_PlayTime = 9 * 3600;
    play.m_Version = UserFieldCharaData::ScheduleVersion;
    play.m_DropItemID = 2;
    play.m_DropMagKey = 1.5f;
    const std::string json = Json::Write(ToValue(play));
    return {Chosen(0, Strings::AsBytes(Base64::Encode(Strings::AsBytes(json)))), Chosen(1, Strings::AsBytes(json))};
}

void Fuzz::Read(ByteView input) {
    const auto [reader, rest] = Choose(input, std::size(READERS));
    READERS[reader](rest);
}
