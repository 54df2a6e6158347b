// The titles of the served player: what earns each, and their list, choice and seen marks.
#include "goals/OfferData.h"
#include "support/QuestWorld.h"
#include "support/ServedPlayer.h"
#include "support/ServedValues.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using namespace ServedValues;
using Goal = ServedPlayer::Achievement::Goal;

// The same number serves as a title's titleType, which groups it in the list, and as the `of` that
// its offers are matched against.
constexpr int POST_OFFICE = 0;
constexpr int TEA_ROOM = 1;

} // namespace

// Fills the list anew, then registers the three requests on it. A field left out of an entry keeps
// its default: `needed` 1, and `titleType` -1 for a title of no work.
void ServedPlayer::ServeAchievements() {
    // Each has its picture, which writes its name. The first is every player's from the start, and the profile's.
    achievements = {
        {.id = 0,
         .name = "見習いの灯守",
         .description = "つどい亭で灯守の見習いになる",
         .goal = Goal::Given,
         .isEarned = true},
        {.id = 1,
         .name = "はじめての旅人",
         .description = "「灯の行方」をクリアする",
         .goal = Goal::QuestCleared,
         .of = QuestWorld::QUEST_3_3},
        {.id = 2, .name = "物語の読み手", .description = "物語を10話読む", .goal = Goal::StoriesRead, .needed = 10},
        {.id = 3, .name = "宿の常連", .description = "7日ログインする", .goal = Goal::LoginDays, .needed = 7},
        {.id = 4, .name = "灯をつなぐ者", .description = "灯まつりの宝箱をあける", .goal = Goal::ChestsOpened},
        {.id = 5, .name = "なかま思い", .description = "なかまを30人あつめる", .goal = Goal::Cards, .needed = 30},
        {.id = 6,
         .titleType = POST_OFFICE,
         .name = "風見坂の友",
         .description = "風見坂郵便局の依頼を3つやりとげる",
         .goal = Goal::OffersCompleted,
         .needed = 3,
         .of = POST_OFFICE},
        {.id = 7,
         .titleType = TEA_ROOM,
         .name = "星読みの弟子",
         .description = "星見台喫茶室の依頼をやりとげる",
         .goal = Goal::OffersCompleted,
         .of = TEA_ROOM},
    };

    // Titles not yet earned are sent too, told apart by `enable`. The flags go as 0 or 1, and the
    // id doubles as the sort key.
    Serve("player/achievement/get_all", [this](const Value&) {
        Value list = Value::List();
        for (const Achievement& achievement : achievements) {
            Value entry = Value::Map();
            entry.Set("id", achievement.id);
            entry.Set("name", achievement.name);
            entry.Set("enable", int(achievement.isEarned));
            entry.Set("isNew", int(achievement.isNew));
            entry.Set("titleType", achievement.titleType);
            entry.Set("sortId", achievement.id);
            entry.Set("description", achievement.description);
            list.Add(std::move(entry));
        }
        return ListOf("achievements", std::move(list));
    });
    // The chosen title goes on the profile, whose record the answer carries.
    Serve("player/achievement/set", [this](const Value& sent) {
        const int id = int(IntOf(sent, "achievementId"));
        const Achievement* chosen = FindAchievement(id);
        // An unknown or unearned id fails the test but still gets an answer, and the title chosen
        // before stays.
        if (!chosen || !chosen->isEarned) {
            ADD_FAILURE() << "A title that the player has not earned, chosen: " << id;
            return Value::Map();
        }
        achievementId = id;
        return Value::Map();
    });
    // The works whose list the player looked at lose their new marks.
    Serve("player/achievement/shown", [this](const Value& sent) {
        const std::vector<int64_t> seen = IdsOf(sent, "titleTypes");
        for (Achievement& achievement : achievements) {
            // Marks go by work, not by title: a sent 0 clears title 6 and leaves title 7 as new.
            if (std::ranges::find(seen, achievement.titleType) != seen.end()) {
                achievement.isNew = false;
            }
        }
        return Value::Map();
    });
}

// Counts the progress afresh from the player's present state at each call, in the unit of the
// goal's `needed`; nothing is stored.
int64_t ServedPlayer::ProgressOf(const Achievement& achievement) const {
    switch (achievement.goal) {
    case Goal::Given: return 0;
    case Goal::QuestCleared:
        // The quest may stand in either list. Its id lies in the nested "quest" record, while the
        // clear rank lies beside that record. A rank of 0 is not a clear; any above it gives 1,
        // which meets the default `needed`.
        for (const char* list : {"quests", "questPart2s"}) {
            const Value* listed = quests.Find(list);
            if (!listed) {
                continue;
            }
            for (const Value& quest : listed->Items()) {
                if (IntOf(quest["quest"], "id") == achievement.of && IntOf(quest, "clearRank") > 0) {
                    return 1;
                }
            }
        }
        return 0;
    // The set drops repeats: stories 1000001, 1000001 and 1000002 count as 2.
    case Goal::StoriesRead: return int64_t(std::set<int>(readStories.begin(), readStories.end()).size());
    // The days whose login bonus has been given: the day of the sheet, and today's once it came.
    case Goal::LoginDays: return loginBonusDay + (loginBonusDue ? 0 : 1);
    case Goal::ChestsOpened: return shop.ChestsOpened();
    case Goal::Cards: return Count(cards);
    case Goal::OffersCompleted:
        // Offers of another work or in any other state do not count, so title 6 needs three
        // completed ones whose type is 0.
        return std::ranges::count_if(shop.offers, [&](const ServedShop::Offer& offer) {
            return offer.titleType == achievement.of && offer.state == ToInt(OfferDefine::eState::Completed);
        });
    }
    // Reached only by a value outside the enumeration, since each case above returns.
    return 0;
}

// A title once earned is skipped from then on. It therefore stays earned if the progress falls
// back, as from 30 cards to 29, and a mark already looked at does not return.
void ServedPlayer::EarnAchievements() {
    for (Achievement& achievement : achievements) {
        if (!achievement.isEarned && achievement.goal != Goal::Given && ProgressOf(achievement) >= achievement.needed) {
            achievement.isEarned = true;
            achievement.isNew = true;
        }
    }
}

int ServedPlayer::NewAchievementCount() const {
    return int(std::ranges::count_if(achievements, &Achievement::isNew));
}

// Null tells that no title has the id, as 0 is itself a title's id. The pointer leads into
// `achievements` and must not be kept once that list is filled anew.
const ServedPlayer::Achievement* ServedPlayer::FindAchievement(int id) const {
    const auto found = std::ranges::find(achievements, id, &Achievement::id);
    return found == achievements.end() ? nullptr : &*found;
}
