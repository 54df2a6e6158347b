/*
 * Declares the calls that fetch the quest list and the quest chapters. All of them are GetEndpoint
 * constants, each with a reader of the same name. Chapters can be asked for by id or all at once,
 * and the two answers use different element types.
 */
#pragma once

// The server's quest list and the chapters.

#include "net/endpoints/Endpoint.h"
#include "net/wire/Quests.h"

namespace QuestRequestTypes {

struct Getall {
    RECORD(Getall);
    int type = 0;
};

} // namespace QuestRequestTypes

namespace QuestResponseTypes {

struct Getall : CommonResponse {
    RECORD(Getall, CommonResponse);
    WWWTypes::Records<WWWTypes::Quest> quests;
    WWWTypes::Records<WWWTypes::EventQuest> eventQuests;
};

} // namespace QuestResponseTypes

namespace QuestRequest {
// The only endpoint here with a second argument; the chapter endpoints take the default. Keep
// PostCrypt::Off when changing this line, or the call falls back to that default.
inline constexpr GetEndpoint<QuestRequestTypes::Getall> Getall{"player/quest/get_all", PostCrypt::Off};
} // namespace QuestRequest

namespace QuestResponse {
inline constexpr ResponseReader<QuestResponseTypes::Getall> Getall;
} // namespace QuestResponse

namespace QuestChapterRequestTypes {

using GetAll = NoParameters;

struct Get {
    RECORD(Get);
    // A string, not an int, and optional, so an unset id differs from an empty one.
    std::optional<std::string> chapterId;
};

} // namespace QuestChapterRequestTypes

namespace QuestChapterResponseTypes {

struct Get : CommonResponse {
    RECORD(Get, CommonResponse);
    WWWTypes::Records<WWWTypes::QuestChapter> chapters;
};

struct GetAll : CommonResponse {
    RECORD(GetAll, CommonResponse);
    // Holds QuestChapterArray, while Get holds QuestChapter under the same member name, so code
    // written for one list does not fit the other.
    WWWTypes::Records<WWWTypes::QuestChapterArray> chapters;
    // May be absent; check that it holds a value before reading it.
    std::optional<DateTime> newDispEndAt;
};

} // namespace QuestChapterResponseTypes

namespace QuestChapterRequest {
inline constexpr GetEndpoint<QuestChapterRequestTypes::Get> Get{"quest_chapter/get"};
inline constexpr GetEndpoint<QuestChapterRequestTypes::GetAll> GetAll{"quest_chapter/get_all"};
} // namespace QuestChapterRequest

namespace QuestChapterResponse {
inline constexpr ResponseReader<QuestChapterResponseTypes::Get> Get;
inline constexpr ResponseReader<QuestChapterResponseTypes::GetAll> GetAll;
} // namespace QuestChapterResponse
