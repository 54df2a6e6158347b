/*
 * Starts a story scene and reads it line by line as a player would. `ReadTo` taps on between calls
 * of `WaitForLine`, which waits until `WaitingLine` finds a finished text in the caption, the talk
 * window or the novel view.
 */
#include "support/StoryJourney.h"

#include "platform/scene/Scene.h"
#include "story/player/ADVPlayer.h"
#include "story/stage/ADVCaption.h"
#include "story/ui/ADVNovel.h"
#include "story/ui/ADVNovelCaption.h"
#include "story/ui/ADVTalkWindow.h"
#include "story/ui/ADVUI.h"
#include "support/GameRoot.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"

void StoryJourney::StartStory(int advID, Line line) {
    // The story's id is set before the scene loads, and `Player` is used only once the scene is
    // up, since it dereferences what it finds.
    StartGameRoot().GlobalParam()->SetAdvParam(advID, eSceneID::Title, false);
    Scenes::Load("ADV");
    WaitForScene("ADV", line);
    WaitUntil(
        "the story to play", [this] { return Player().IsPlay(); }, DEFAULT_WAIT_FRAMES, line);
}

ADVPlayer& StoryJourney::Player() const {
    return *World::FindComponent<ADVPlayer>();
}

std::optional<std::string> StoryJourney::WaitingLine() const {
    const ADVPlayer& player = Player();
    const ADVUI& ui = *player.UI();
    Handle<Node> shown;
    // The caption comes first, so it wins over the other two. Several labels are joined, "A" and
    // "B" giving "A|B".
    if (player.Caption()->State() == ADVCaption::eState::Idle) {
        shown = player.Caption()->GetNode();
    } else if (ui.talkWindow()->TextState() == ADVTalkWindow::eTextState::TapWait && ui.talkWindow()->IsIdle()) {
        shown = ui.talkWindow()->GetNode()->FindDescendant("Message");
    } else if (ui.novel()->IsIdle() && player.NovelTextState() == ADVPlayer::eNovelTextState::TapWait) {
        shown = ui.novel()->LastCaption()->GetNode();
    }
    return shown ? std::optional(Strings::Join(ReadLabels(*shown), "|")) : std::nullopt;
}

std::string StoryJourney::WaitForLine(Line line) {
    WaitUntil(
        "a line", [this] { return WaitingLine().has_value(); }, DEFAULT_WAIT_FRAMES, line);
    return *WaitingLine();
}

void StoryJourney::ReadTo(std::string_view piece, Line line) {
    // The matching line is left untapped.
    while (!Strings::Contains(WaitForLine(line), piece)) {
        TapScreen();
    }
}
