/*
 * Feeds a table of companion settings to the static VoicesOf and compares the pairs of character
 * and cue it returns, in order.
 */
#include "quest/scene/QuestEventAdditiveUIScene.h"
#include "quest/tables/EventQuestUISettingDB.h"

namespace {

using Voices = std::vector<std::pair<int, std::string>>;
using enum eEventQuestUISettingCharaDispMode;

TEST(QuestCompanion, SaysItsOwnCuesOrThoseOfItsHiddenCharacters) {
    // A cue of "-1" or "" yields no voice. Hidden IDs pair with the cue strings by index: 8 takes
    // "c,-1," and says c, while 9 has no string.
    const struct {
        EventQuestUISettingDB_Param setting;
        Voices voices;
    } cases[] = {
        {{.m_CharaDispMode = Chara, .m_CharaID = 5, .m_VoiceCueNames = {"a", "-1", "", "b"}}, {{5, "a"}, {5, "b"}}},
        {{.m_CharaDispMode = Writer, .m_HiddenVoiceCharaIDs = {7, 8}, .m_HiddenVoiceCues = {"a,b", "-1"}},
         {{7, "a"}, {7, "b"}}},
        {{.m_CharaDispMode = Hidden, .m_HiddenVoiceCharaIDs = {-1, 8, 9}, .m_HiddenVoiceCues = {"a", "c,-1,"}},
         {{8, "c"}}},
        {{.m_CharaDispMode = Chara, .m_CharaID = 5, .m_HiddenVoiceCharaIDs = {7}, .m_HiddenVoiceCues = {"a"}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        EXPECT_EQ(QuestEventAdditiveUIScene::VoicesOf(c.setting), c.voices);
    }
}

} // namespace
