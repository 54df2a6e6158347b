#pragma once

// A new player's quests as the server keeps them: the story's first chapter, which walks into あわいの森, and a quest
// for each person. The enemies of a chapter's quest are its waves in QuestWaveList, whose ids are the quest's id times
// ten plus the wave's number; the persons' quests are the rows of CharacterQuestList, and open as it says.

namespace FirstChapter {

/// The server's clock that the lists carry, as a server's answers do: noon of the tests' day.
inline constexpr const char* SERVER_TIME = "2024-04-10T12:00:00";

inline constexpr int CHAPTER = 1;
inline constexpr const char* CHAPTER_NAME = "灯のともる宿";

struct Quest {
    int id = 0;
    const char* name = "";
    int stamina = 0;
    /// How many waves it has in QuestWaveList, from the first.
    int waves = 0;

    int WaveId(int wave) const { return id * 10 + wave + 1; }
};

/// In the order they open. The first is the opening tutorial's lessons, which cost nothing; the last meets the
/// forest's boss, とどかずポスト, in its second and last wave.
inline constexpr Quest QUESTS[] = {
    {1100010, "灯のともる宿", 0, 2},
    {1100020, "はじめての依頼", 5, 2},
    {1100030, "森のまよいご", 6, 2},
};
inline constexpr int QUEST_1 = QUESTS[0].id;
inline constexpr int QUEST_2 = QUESTS[1].id;
inline constexpr int QUEST_3 = QUESTS[2].id;
/// The enemy that the last quest's last wave holds.
inline constexpr int BOSS = 103;

/// The persons' quests by their id in CharacterQuestList, with the name that the quest list gives them.
struct PersonsQuest {
    int id = 0;
    const char* name = "";
};
inline constexpr PersonsQuest PERSONS_QUESTS[] = {
    {3000010, "こはるの小さな願い"}, {3000020, "しおんの星図"}, {3000030, "なぎの忘れもの"},
    {3000040, "すずの追い風"},       {3000050, "ふみの栞"},     {3000060, "めいの火加減"},
};

} // namespace FirstChapter
