#include "support/ServedPlayer.h"
#include "data/player/UserData.h"
#include "net/APIUtility.h"
#include "net/convert/Converters.h"
#include "net/endpoints/TownEndpoints.h"
#include "support/ServedGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

namespace {

/// A source file without its comment lines.
std::string CodeOf(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::string code;
    for (std::string line; std::getline(file, line);) {
        if (!Strings::Trim(line).starts_with("//")) {
            code += line + "\n";
        }
    }
    return code;
}

/// Every path that a request builder of the game names: the endpoints' tables and the town's and rooms' handles.
std::set<std::string> PathsTheGameCanSend() {
    const std::regex builder(R"re((?:Endpoint<[^;{]*>\s+\w+\{\s*|INetComHandle\(\s*)"([^"]+)")re");
    std::set<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TSUDOI_SOURCE_DIR "/src")) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".h" && extension != ".cpp") {
            continue;
        }
        const std::string code = CodeOf(entry.path());
        if (!Strings::Contains(code, "Endpoint<") && !Strings::Contains(code, "INetComHandle(")) {
            continue;
        }
        for (auto found = std::sregex_iterator(code.begin(), code.end(), builder); found != std::sregex_iterator();
             ++found) {
            paths.insert((*found)[1]);
        }
    }
    return paths;
}

TEST(ServedPlayer, AnswersEveryPathThatTheGameCanSend) {
    const std::set<std::string> paths = PathsTheGameCanSend();
    // The folders move; far fewer would mean that the builders are no longer found.
    ASSERT_GT(paths.size(), 150u);
    ScriptedServer server;
    const ServedPlayer served(server);
    std::vector<std::string> unanswered;
    std::ranges::copy_if(paths, std::back_inserter(unanswered),
                         [&](const std::string& path) { return !server.Answers(path); });
    EXPECT_EQ(unanswered, std::vector<std::string>()) << "give these an answer in ServedPlayer";
}

class ServedTownAnswers : public ServedGame {};

/// The town's answers carry the whole player record, as the server's do: the rank and the stamina that the header
/// shows after a facility sold come through it.
TEST_F(ServedTownAnswers, ATownAnswerCarriesThePlayersWholeRecord) {
    ServedPlayer served(server);
    served.town.facilities.push_back({100, 10, 0, 1, 1, 0, 0});
    Ref<CorvelwwwParam> answered;
    APIUtility::Request(TownFacilityRequest::Sale({.managedTownFacilityId = "100"},
                                                  Unowned([&](const Ref<CorvelwwwParam>& done) { answered = done; })),
                        false);
    WaitForAnswer();
    const auto response = TownFacilityResponse::Sale(answered);
    ASSERT_TRUE(response && response->IsSuccess());
    APIUtility::wwwToUserData(response->player, player.GetUserData());
    EXPECT_EQ(player.GetUserData()->Lv(), served.level);
    EXPECT_EQ(player.GetUserData()->Stamina().GetValueMax(), 60);
    EXPECT_EQ(player.GetUserData()->Gold(), served.gold) << "and what the town keeps";
}

} // namespace
