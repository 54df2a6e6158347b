/*
 * Turns battle states into save text and back, and checks which of the decoded states may be
 * resumed. A state passes through BSDToSaveResponse and SaveResponseToBSD, and is then judged in
 * two separate steps: VersionCheck for its version and FindResumeFault for its contents. WaveNum
 * does not travel in the text, so it has to be set on a decoded state before FindResumeFault can
 * judge the waves.
 */
#include "battle/BattleSystemData.h"
#include "battle/BattleFixture.h"
#include "battle/BattleUtility.h"
#include "net/codec/Base64Compress.h"
#include "platform/core/Json.h"
#include "support/TestTables.h"
#include "support/WorldTest.h"
#include "system/Version.h"
#include "town/TownBuff.h"

namespace {

using CommonLogic::BattleOccurEnemy;

TEST(BattleSystemData, ADecodedSaveCodesBackToTheSameText) {
    const std::string text = BattleUtility::BSDToSaveResponse(SavedAtAWaveStart());
    const Ref<BattleSystemData> decoded = BattleUtility::SaveResponseToBSD(text);
    ASSERT_TRUE(decoded);
    // A field that is written but lost on reading would come out with its default here and change
    // the text.
    EXPECT_EQ(BattleUtility::BSDToSaveResponse(*decoded), text);
    EXPECT_EQ(decoded->WaveIdx, 1);
    EXPECT_EQ(decoded->WaveNum, 0) << "the number of waves comes from the quest, never from the save";
    EXPECT_EQ(decoded->Gauge->Val, 1.5f);
    EXPECT_EQ(decoded->PLs->at(4).Param->GetHp(), 420);
    EXPECT_EQ(decoded->PLs->at(4).Cmds[3]->RecastVal, 2);
    // Places 0 and 3 are exchanged, so a map simply counted from 0 to 5 would not match.
    EXPECT_EQ(decoded->PLJoinIdxs, (std::vector{3, 1, 2, 0, 4, 5}));
    EXPECT_TRUE(decoded->GetMasterSkillFlg(2));
    EXPECT_EQ(decoded->ScheduleItems.at(1).Items.at(0).Datas.at(0).ExtNum, 1);
}

TEST(BattleSystemData, AnOrderedStateLacksTheBattleAndMissingKeysTakeTheDefaults) {
    BattleSystemData ordered;
    ordered.Ver = Version::CurrentVersion;
    ordered.QuestID = 1100010;
    const Ref<BattleSystemData> decoded = BattleUtility::SaveResponseToBSD(BattleUtility::BSDToSaveResponse(ordered));
    ASSERT_TRUE(decoded);
    EXPECT_FALSE(decoded->PLs);
    EXPECT_FALSE(decoded->PLJoinIdxs);
    EXPECT_FALSE(decoded->Gauge);
    EXPECT_EQ(decoded->RecvID, -1);

    // The packed text is a bare member with no braces around it, and the decoder has to take it in
    // that form. SubVer falls back to its default, and without a Ver the state still decodes but
    // does not pass VersionCheck.
    const auto text = Base64Compress::Base64CompressFromString(R"("QuestID":7)");
    const Ref<BattleSystemData> sparse = BattleUtility::SaveResponseToBSD(*text);
    ASSERT_TRUE(sparse);
    EXPECT_EQ(sparse->QuestID, 7);
    EXPECT_EQ(sparse->SubVer, "5");
    EXPECT_FALSE(sparse->VersionCheck(Version::CurrentVersion));
}

TEST(BattleSystemData, MasterSkillsAreBitsOfTheirIndex) {
    BattleSystemData bsd;
    bsd.SetMasterSkillFlg(2, true);
    bsd.SetMasterSkillFlg(0, true);
    // Index 2 has the value 4 and index 0 the value 1, together 5; clearing index 2 leaves 1.
    EXPECT_EQ(bsd.MstSkillFlg, 5);
    bsd.SetMasterSkillFlg(2, false);
    EXPECT_EQ(bsd.MstSkillFlg, 1);
    // 32 % 32 is 0, and bit 0 is still set at this point.
    EXPECT_TRUE(bsd.GetMasterSkillFlg(32)) << "modulo 32";
    bsd.ResetMasterSkillFlg();
    EXPECT_FALSE(bsd.WasMasterSkillUsed());
}

TEST(BattleSystemData, DamagedTextsDecodeToNothing) {
    const CapturedLog log;
    for (const char* text : {"", "not base64!", "AAAA"}) {
        // A text passes if it gives no state, or one of another version. The null test stands
        // first because the second operand dereferences the result.
        EXPECT_FALSE(BattleUtility::SaveResponseToBSD(text) &&
                     BattleUtility::SaveResponseToBSD(text)->VersionCheck(Version::CurrentVersion))
            << text;
    }
    EXPECT_FALSE(BattleUtility::SaveResponseToBSD("not base64!"));
    // The codec throws on this text, while SaveResponseToBSD answers the same text with a null
    // state.
    EXPECT_THROW(Base64Compress::StringFromBase64Compress("not base64!"), Base64Compress::Base64Error);
}

TEST(BattleSystemData, AStateThatDoesNotFitItsBattleIsNotResumed) {
    // The undamaged state has to pass first, or the cases below would prove nothing about their
    // own damage.
    EXPECT_FALSE(SavedAtAWaveStart().FindResumeFault());
    const struct {
        const char* what;
        std::function<void(BattleSystemData&)> damage;
    } cases[] = {
        {"wave 7 of 2", [](BattleSystemData& bsd) { bsd.WaveIdx = 7; }},
        {"a negative wave", [](BattleSystemData& bsd) { bsd.WaveIdx = -1; }},
        {"three waves of enemies for two",
         [](BattleSystemData& bsd) { bsd.Enemies->m_Waves.push_back(bsd.Enemies->m_Waves[0]); }},
        {"fewer waves of enemies than the quest has", [](BattleSystemData& bsd) { bsd.Enemies->m_Waves.pop_back(); }},
        {"a wave without enemies",
         [](BattleSystemData& bsd) { bsd.Enemies->m_Waves[1].m_Enemies = {BattleOccurEnemy::OneEnemy()}; }},
        {"drops for three waves", [](BattleSystemData& bsd) { bsd.ScheduleItems.resize(3); }},
        {"a join map of four",
         [](BattleSystemData& bsd) {
             bsd.PLJoinIdxs = std::vector{0, 1, 2, 3};
         }},
        {"a join map that repeats a slot",
         [](BattleSystemData& bsd) { bsd.PLJoinIdxs = std::vector{0, 1, 2, 3, 4, 4}; }},
        {"a join map past the slots", [](BattleSystemData& bsd) { bsd.PLJoinIdxs = std::vector{0, 1, 2, 3, 4, 6}; }},
        {"five player battlers", [](BattleSystemData& bsd) { bsd.PLs->pop_back(); }},
    };
    for (const auto& c : cases) {
        BattleSystemData bsd = SavedAtAWaveStart();
        c.damage(bsd);
        // Through the text, as the server hands it back.
        const Ref<BattleSystemData> decoded = BattleUtility::SaveResponseToBSD(BattleUtility::BSDToSaveResponse(bsd));
        ASSERT_TRUE(decoded) << c.what;
        // Decoding leaves this at 0. With 2 set, each case is judged against a battle of two
        // waves.
        decoded->WaveNum = 2;
        EXPECT_TRUE(decoded->FindResumeFault()) << c.what;
    }
    BattleSystemData shortLists = SavedAtAWaveStart();
    shortLists.FrdCSLvs.clear();
    shortLists.ScheduleItems.resize(1);
    EXPECT_FALSE(shortLists.FindResumeFault()) << "a missing level is 1 and a missing drop none";
}

} // namespace
