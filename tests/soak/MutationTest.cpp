// Every reader of outside bytes, fed damaged copies of a good sample: each gives an error or a fallback, in good time.
#include "data/binary/BinaryWrite.h"
#include "data/binary/CSVReader.h"
#include "data/save/LocalSaveData.h"
#include "data/save/OfflineSaveData.h"
#include "net/ResponseCommon.h"
#include "net/endpoints/AbilityEndpoints.h"
#include "net/endpoints/AccountEndpoints.h"
#include "net/endpoints/AchievementEndpoints.h"
#include "net/endpoints/CatalogueEndpoints.h"
#include "net/endpoints/CharacterEndpoints.h"
#include "net/endpoints/ChestEndpoints.h"
#include "net/endpoints/ContentRoomEndpoints.h"
#include "net/endpoints/FieldPartyEndpoints.h"
#include "net/endpoints/FriendEndpoints.h"
#include "net/endpoints/GachaEndpoints.h"
#include "net/endpoints/ItemTradeEndpoints.h"
#include "net/endpoints/MissionEndpoints.h"
#include "net/endpoints/OfferEndpoints.h"
#include "net/endpoints/PresentEndpoints.h"
#include "net/endpoints/ProgressEndpoints.h"
#include "net/endpoints/QuestEndpoints.h"
#include "net/endpoints/QuestLogEndpoints.h"
#include "net/endpoints/RoomEndpoints.h"
#include "net/endpoints/StoreEndpoints.h"
#include "net/endpoints/TownEndpoints.h"
#include "net/endpoints/TrainingEndpoints.h"
#include "net/endpoints/WeaponEndpoints.h"
#include "net/wire/Abilities.h"
#include "net/wire/Characters.h"
#include "net/wire/Gacha.h"
#include "net/wire/Items.h"
#include "net/wire/Weapons.h"
#include "pack/XlsBinWriter.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/BundleFormat.h"
#include "platform/assets/TextAsset.h"
#include "platform/audio/SoundBank.h"
#include "platform/core/Json.h"
#include "platform/core/MessagePack.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/text/RichText.h"
#include "room/anim/RoomAnimePlay.h"
#include "room/script/ActXlsKey.h"
#include "room/script/RoomActionDataPakage.h"
#include "soak/Soak.h"
#include "story/script/ADVParser.h"
#include "story/tables/ADVTextDB.h"
#include "story/tables/ScriptData.h"
#include "support/Fields.h"
#include "support/TestSounds.h"
#include "support/WorldTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <gtest/gtest-spi.h>
#include <thread>

namespace {

/// Far more processor time than any reader spends on its worst input, even under the sanitizers (about a millisecond
/// without them): one that spends more has met work that grows with the damage. The reading thread's own time, which
/// neither the queues of a machine loaded with other work nor a disk kept busy by it lengthen, as a save is written
/// and read back for each input.
constexpr auto MOST_WORK_AN_INPUT = std::chrono::milliseconds(500);
/// The times that the reading thread may block on one input: a save written to the disk and read back blocks it three
/// times at most, the other readers never. One that blocks more sleeps or waits in a loop (a retry, a poll), which its
/// processor time does not show however long it lasts, and which a machine's load does not make.
constexpr int64_t MOST_WAITS_AN_INPUT = 100;
/// On the clock, a reader that has not returned by then is stuck (a wait that never ends, or a loop): many times what
/// the slowest input takes at a load of several times the machine's processors, and well inside the run's own limit.
constexpr auto HUNG_AFTER = std::chrono::seconds(120);

/// Story lines whose tags cover what a writer uses, some nested and some left open.
const std::vector<std::string> LINES = {
    "<ruby=かざみざか>風見坂</ruby>の<color=#e05a47>朝</color>は、<size=40>早い</size>。",
    "<b>はい</b>、<i>お届けもの</i>で<wait=0.5>ーす！<page>つぎ<shift>",
    "<strong>灯守</strong>の<speed=2>しごと</speed><br>です",
};

ScriptData SampleScript() {
    ScriptData script;
    ScriptData_Param section;
    section.ScriptID = 1;
    section.ScriptName = "first";
    const auto row = [](std::string name, std::string first, std::string second) {
        ScriptData_FuncParam command;
        command.funcName = std::move(name);
        command.argNum = second.empty() ? 1 : 2;
        command.m_value1 = std::move(first);
        command.argType2 = 1;
        command.m_value2 = std::move(second);
        return command;
    };
    section.FuncParam = {row("BGVisible", "0", "bg_town"), row("CharaTalk", "1", ""),
                         row("EffectScreenLoop", "ef_ADV_petals", "0"), row("Jump", "2", "")};
    script.m_Params = {section, section};
    script.m_Params[1].ScriptID = 2;
    return script;
}

ADVTextDB SampleLines() {
    ADVTextDB lines;
    for (uint32_t i = 0; i < LINES.size(); ++i) {
        ADVTextDB_Param line;
        line.m_id = i + 1;
        line.m_text = LINES[i];
        lines.m_Params.push_back(line);
    }
    return lines;
}

/// Feeds `count` damaged copies of the sample to `read`, which must return; one that throws, spends too much work,
/// blocks too often or does not return fails with the seed that gives it again.
template <class Sample>
void Feed(std::string_view reader, const Sample& sample, const std::function<void(const Sample&)>& read,
          int64_t count = Soak::Rounds(3000, 100'000)) {
    const uint64_t seed = Soak::Seed();
    SCOPED_TRACE(fmt::format("{}, {}", reader, Soak::Replay(seed)));
    Soak::Mutator mutator(seed);
    const CapturedLog warnings;
    Soak::HangWatch hangs(fmt::format("{}, {}", reader, Soak::Replay(seed)), HUNG_AFTER);
    for (int64_t i = 0; i < count; ++i) {
        const Sample damaged = mutator.Mutate(sample);
        hangs.Begin(i);
        const std::chrono::nanoseconds work = Time::ThreadTime();
        const int64_t waits = Soak::BlockingWaits();
        try {
            read(damaged);
        } catch (const std::exception& error) {
            FAIL() << "input " << i << " threw: " << error.what();
        }
        const std::chrono::nanoseconds spent = Time::ThreadTime() - work;
        ASSERT_LT(spent, MOST_WORK_AN_INPUT)
            << "input " << i << " took " << std::chrono::duration<double, std::milli>(spent).count()
            << " ms of the processor: work that grows with the damage";
        const int64_t waited = Soak::BlockingWaits() - waits;
        ASSERT_LT(waited, MOST_WAITS_AN_INPUT)
            << "input " << i << " blocked " << waited << " times: a loop that sleeps or waits, which the processor's "
            << "time does not see";
    }
}

/// What the faulty reader below does on its second input.
enum class Fault { Spins, SleepsInALoop };
Fault s_Fault = Fault::Spins;

void FeedAFaultyReader() {
    int calls = 0;
    Feed<std::string>(
        "a faulty reader", "abc",
        [&](const std::string&) {
            if (++calls != 2)
                return;
            if (s_Fault == Fault::Spins) {
                for (const auto until = Time::ThreadTime() + 2 * MOST_WORK_AN_INPUT; Time::ThreadTime() < until;) {
                }
            } else {
                for (int64_t sleep = 0; sleep < 2 * MOST_WAITS_AN_INPUT; ++sleep)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        },
        3);
}

// A reader that works too long on one input fails by its processor time, and one that sleeps or waits in a loop, which
// takes none, by the times it blocked. One that never returns ends the run after HUNG_AFTER, which is too long to try
// here.
TEST(Mutation, AReaderThatSpinsOrBlocksInALoopOnOneInputFails) {
    s_Fault = Fault::Spins;
    EXPECT_FATAL_FAILURE(FeedAFaultyReader(), "input 1 took");
    s_Fault = Fault::SleepsInALoop;
    EXPECT_FATAL_FAILURE(FeedAFaultyReader(), "input 1 blocked");
}

void Plant(const std::string& path, ByteView contents) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(contents.data()), static_cast<std::streamsize>(contents.size()));
}

/// The backup is a good file, so a load that gives up on the damaged main file still finds a record.
template <class Save>
void FeedSave(std::string_view name) {
    Save save;
    ASSERT_TRUE(save.Save() && save.Save());
    const Bytes main = *Files::Read(save.SaveFile());
    const Bytes backup = *Files::Read(save.SaveFileBak());
    Feed<Bytes>(name, main, [&](const Bytes& damaged) {
        Plant(save.SaveFile(), damaged);
        Plant(save.SaveFileBak(), backup);
        EXPECT_TRUE(Save().Load());
    });
}

TEST(Mutation, SavesLoadTheBackupOrNothing) {
    FeedSave<LocalSaveData>("settings");
    FeedSave<OfflineSaveData>("records");
}

TEST(Mutation, BundlesOpenOrNameTheirFault) {
    const Bytes good = BundleFormat::Write({{"Script", "ScriptData", ToValue(SampleScript())},
                                            {"Lines", "ADVTextDB", ToValue(SampleLines())},
                                            {"Note", "TextAsset", ToValue(TextAsset("こんにちは"))}});
    Feed<Bytes>("bundles", good, [](const Bytes& damaged) {
        (void)BundleFormat::Read(damaged);
        const Ref<BundleRequest> request = AssetBundle::OpenMemory(damaged, 0, "damaged.bin");
        ASSERT_TRUE(RunUntil([&] { return request->IsDone(); }));
        if (const Ref<AssetBundle> bundle = request->Bundle()) {
            bundle->LoadAll();
            bundle->Unload();
        } else {
            EXPECT_NE(request->Error().find("damaged.bin"), std::string::npos) << request->Error();
        }
    });
}

TEST(Mutation, SoundBanksAreRefusedWhole) {
    const std::string path = Device::DataFolder() + "/sheet";
    TestSounds::WriteBank(path, {{"beep", "SE"}, {"hum", "SE", 0.5f, 0.1, true, 1000}});
    for (const std::string extension : {".cbk", ".wbk"}) {
        const std::string file = path + extension;
        const Bytes good = *Files::Read(file);
        Feed<Bytes>("sound banks " + extension, good, [&](const Bytes& damaged) {
            Plant(file, damaged);
            const Result<SoundBank> bank = SoundBank::Open(path + ".cbk", path + ".wbk");
            if (!bank) {
                EXPECT_NE(bank.Error().find(file), std::string::npos) << bank.Error();
            }
        });
        ASSERT_TRUE(Files::Write(file, good));
    }
}

/// A table or a script as it lies in a bundle, read back into its record.
template <class Record>
void FeedPacked(std::string_view reader, const Record& sample) {
    Feed<Bytes>(reader, MessagePack::Write(ToValue(sample)), [](const Bytes& damaged) {
        const Result<Value> value = MessagePack::Parse(damaged);
        if (!value) {
            return;
        }
        Record record;
        if (FromValue(*value, record)) {
            (void)record.OnLoaded();
        }
    });
}

TEST(Mutation, TablesAndScriptsReadOrFail) {
    FeedPacked("tables", SampleLines());
    FeedPacked("scripts", SampleScript());

    struct Table : TextTable {
        explicit Table(std::string_view text) : TextTable("damaged.csv") { parse(text, ','); }
    };
    const std::string csv = "id,name,value\n1,こはる,10\n2,すず,-3\n3,\"ふみ\",4.5\n";
    Feed<std::string>("text tables", csv, [](const std::string& damaged) {
        const Table table(damaged);
        for (int row = 0; row < table.getRowSize() + 1; ++row) {
            (void)table.getInt(row, 0);
            (void)table.getFloat(row, 2);
            (void)table.get(row, table.getColumnSize(row));
        }
    });
}

TEST(Mutation, RoomTablesKeepWhatTheyCanRead) {
    // An action-script file of one script with a key of every kind.
    ActXlsKeyTag tag;
    tag.m_KeyName = "座る";
    tag.m_AccessKey = 1;
    for (int kind = 0; kind < IRoomScriptData::KIND_NUM; ++kind) {
        auto key = ActXlsKeyBase::CreateKey(kind);
        key->m_Time = kind;
        tag.m_List.push_back(std::move(key));
    }
    BinaryWrite record;
    tag.WriteIO(record);
    const Bytes body = record.PackToByte();
    BinaryWrite file;
    for (const int head : {0, 1, 0, 0, 24, 24 + Count(body)}) {
        file.SetInt(head);
    }
    file.SetByteTable(body);
    Feed<Bytes>("room action scripts", file.PackToByte(), [](const Bytes& damaged) {
        RoomActionDataPakage pakage;
        (void)pakage.ReadBytes(damaged);
    });

    using Cell = XlsBinWriter::Cell;
    XlsBinWriter tags;
    tags.AddSheet("animedata",
                  {{Cell::Text("Idle"), Cell::Short(1), Cell::Short(0), Cell::Int(1), Cell::Text("room_idle")},
                   {Cell::Text("Sleep"), Cell::Short(1), Cell::Short(0), Cell::Int(3), Cell::Text("room_sleep")}});
    tags.AddSheet("Action", {{Cell::Text("Idle"), Cell::Float(60), Cell::Text("Move"), Cell::Float(40),
                              Cell::Text("Idle"), Cell::Float(0), Cell::Text(""), Cell::Float(0), Cell::Text("")}});
    Feed<Bytes>("room animation tags", tags.Write(), [](const Bytes& damaged) {
        RoomAnimePlay::RoomAnimePlayTagList table;
        (void)table.ReadBytes(damaged);
    });
}

TEST(Mutation, AnswersAreRefusedWithoutQuotingThem) {
    PlayerResponseTypes::Presentget answer;
    answer.player = MakeRef<WWWTypes::Player>();
    answer.message = "受け取りました";
    const std::string good = Json::Write(ToValue(answer));
    Feed<std::string>("answers", good, [](const std::string& damaged) {
        (void)Json::Parse(damaged);
        (void)ResponseCommon::Deserialize<PlayerResponseTypes::Presentget>(damaged);
    });
    const std::string deep = R"({"a":[{"b":[1,2.5,-3e9,"x\u3042"],"c":null,"d":true}],"e":{"f":{"g":[[[]]]}}})";
    Feed<std::string>("nested answers", deep, [](const std::string& damaged) { (void)Json::Parse(damaged); });
}

template <class... Answers>
std::vector<const TypeInfo*> TypesOf() {
    return {&Answers::StaticType()...};
}

/// Each answer of a family with every field filled, damaged and read into its wire record; the family's inputs are
/// shared among its answers.
TEST(Mutation, AnswersOfEveryFamilyAreReadOrRefused) {
    using namespace PlayerResponseTypes;
    const std::pair<std::string_view, std::vector<const TypeInfo*>> families[] = {
        {"battle", TypesOf<Questlogorder, Questlogload, Questlogretry, Questlogcomplete>()},
        {"quest", TypesOf<Questgetall, QuestResponseTypes::Getall, QuestChapterResponseTypes::GetAll,
                          QuestChapterResponseTypes::Get, Pointeventget, Pointeventreceivetotalreward>()},
        {"party",
         TypesOf<Battlepartygetall, Masterorbgetall, SupportcharacterResponseTypes::GetAll,
                 FavoriteMemberResponseTypes::GetAll, FriendResponseTypes::GetAll, FriendResponseTypes::Search>()},
        {"town",
         TypesOf<TownResponseTypes::GetAll, TownFacilityResponseTypes::GetAll, TownFacilityResponseTypes::Buyall,
                 TownFacilityResponseTypes::Gemlevelup, TownFacilityResponseTypes::Itemup,
                 TownFacilityResponseTypes::Add, TownFacilityResponseTypes::Preparelevelup,
                 TownFacilityResponseTypes::Openup, TownFacilityResponseTypes::Limitadd,
                 FieldPartyMemberResponseTypes::GetAll, FieldPartyMemberResponseTypes::Get,
                 FieldPartyMemberResponseTypes::Add, FieldPartyMemberResponseTypes::AddAll,
                 ScheduleResponseTypes::Schedulegetall, ScheduleResponseTypes::Schedulereapdrop>()},
        {"room", TypesOf<RoomResponseTypes::GetAll, RoomResponseTypes::Getactiveroom, RoomObjectResponseTypes::GetAll,
                         RoomObjectResponseTypes::BuySet, RoomObjectResponseTypes::Sale, RoomObjectResponseTypes::Add,
                         RoomObjectResponseTypes::Limitadd, RoomResponseTypes::Set>()},
        {"gacha", TypesOf<GachaResponseTypes::GetAll, GachaResponseTypes::Draw, GachaResponseTypes::GetBox,
                          GachaResponseTypes::PointToCharacter, GachaResponseTypes::Redraw, GachaResponseTypes::Fix>()},
        {"growth", TypesOf<Charactergetall, Characterupgrade, Characterlimitbreak, Characterevolution>()},
        {"weapon",
         TypesOf<Weapongetall, Weaponmake, Weaponupgrade, Weaponevolution, Weaponskillup, Weaponsale, Weaponreceive,
                 WeaponRecipeResponseTypes::Getall, AbilityResponseTypes::Release, AbilityResponseTypes::ReleaseSlot,
                 AbilityResponseTypes::Equip, AbilityResponseTypes::UpgradeSphere>()},
        {"goals",
         TypesOf<MISSIONResponseTypes::GetAll, MISSIONResponseTypes::Complete, AchievementResponseTypes::Getall,
                 AchievementResponseTypes::Set, OfferResponseTypes::Getall, OfferResponseTypes::Order,
                 OfferResponseTypes::Complete, Presentgetall, Presentget, Presentreceived, Loginbonus>()},
        {"shop", TypesOf<STOREResponseTypes::GetAll, ExchangeshopResponseTypes::Buy, ItemTradeResponseTypes::Getrecipe,
                         ItemTradeResponseTypes::Trade, ChestResponseTypes::GetAll, ChestResponseTypes::GetStep,
                         ChestResponseTypes::Draw, ChestResponseTypes::Reset, Itemsale>()},
        {"training", TypesOf<TrainingResponseTypes::GetList, TrainingResponseTypes::Orders,
                             TrainingResponseTypes::Cancel, TrainingResponseTypes::Completes>()},
        {"content room", TypesOf<ContentroomResponseTypes::Membergetall, ContentroomResponseTypes::Membersetall,
                                 ContentroomResponseTypes::Setshown>()},
    };
    for (const auto& [family, answers] : families) {
        const int64_t share = Soak::Rounds(3000, 100'000) / Count(answers) + 1;
        for (const TypeInfo* answer : answers) {
            const auto filled = answer->CreateShared();
            int serial = 0;
            FillRecord(filled.get(), *answer, serial);
            const std::string good = Json::Write(Reflection::WriteRecord(filled.get(), *answer));
            ASSERT_TRUE(ResponseCommon::Deserialize(*answer, good)) << answer->Name();
            Feed<std::string>(
                fmt::format("{} {}", family, answer->Name()), good,
                [&](const std::string& damaged) { (void)ResponseCommon::Deserialize(*answer, damaged); }, share);
        }
    }
}

TEST(Mutation, TextTagsAlwaysGiveText) {
    for (const std::string& line : LINES) {
        Feed<std::string>("text tags", line, [](const std::string& damaged) {
            (void)ParseText(damaged, StyledCharacter{'a', 32}, true);
            std::vector<RubyData> rubies;
            (void)ADVParser().ParseAll(damaged, false, false, nullptr, rubies);
        });
    }
}

} // namespace
