// A comic's commands as the player uses them: the rows of a comic's script, as a bundle stores it, each run by the
// command parser on the player of the packed content's comic, loaded in its scene with its panels, pictures, actions,
// effects and sounds. Frames run wherever a row waits, as the reader would see them, and a reader's tap ends each tap
// wait.
#include "Launch.h"
#include "comic/ComicDefine.h"
#include "comic/player/ComicPlayer.h"
#include "comic/stage/ComicCell.h"
#include "platform/assets/Resources.h"
#include "platform/scene/Scene.h"
#include "support/Fuzz.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"

namespace {

using Wait = ComicPlayer::eWaitFlagType;

/// The comic of the packed content on whose player the commands run.
constexpr int COMIC = 3000101;
/// More rows than a long comic has only slow the run down.
constexpr size_t MAX_ROWS = 400;
constexpr float FRAME_SECONDS = 0.1f;
/// What the waits of one input may take together: twelve seconds of the comic.
constexpr int MAX_WAITING_FRAMES = 120;
/// Then the last panel plays on for a second.
constexpr int LAST_FRAMES = 10;

const Fuzz::AssetKinds KINDS({ComicScriptDB::StaticType().Name()});

/// A frame catches what a component throws and logs it as an error, which the game never logs for a script that it
/// plays: the first error logged while the rows run fails the input. A script that does not read is refused with one.
bool s_IsWatching = false;
std::optional<std::string> s_Error;

/// The game started as after an install, and the comic read up to its first wait.
Handle<ComicPlayer> StartComic() {
    Log::SetSink([](Log::Level level, std::string_view message) {
        if (level == Log::Level::Error && s_IsWatching && !s_Error)
            s_Error = message;
    });
    s_IsWatching = true;
    StartGame();
    GameSystem::Inst()->GlobalParam()->SetAdvParam(COMIC, eSceneID::Title, false);
    Scenes::Load("Comic");
    RunUntil("the comic", [] {
        const Handle<ComicPlayer> player = World::FindComponent<ComicPlayer>();
        return player && player->IsIdle();
    });
    if (s_Error)
        throw std::runtime_error("the comic did not start cleanly: " + *s_Error);
    s_IsWatching = false;
    return World::FindComponent<ComicPlayer>();
}

ComicPlayer& Player() {
    static const Handle<ComicPlayer> player = StartComic();
    if (!player || !player->IsIdle())
        throw std::runtime_error("the comic ended under the commands");
    return *player;
}

/// Whether a row waits for a move, a fade, an effect or a sound to end, or a cell change for the panel to leave.
bool IsWaitingForRows(const ComicPlayer& player) {
    return player.IsWaiting(Wait::Action) || player.IsWaiting(Wait::Fade) || player.IsWaiting(Wait::Effect) ||
           player.IsWaiting(Wait::SE) || player.IsWaiting(Wait::Voice) ||
           player.GetCell()->GetState() == ComicCell::eState::Out;
}

} // namespace

std::vector<Bytes> Fuzz::Seeds() {
    (void)Player();
    return KINDS.Seeds(PackedAssets("", [](const std::string& kind) { return KINDS.Has(kind); }));
}

void Fuzz::Read(ByteView input) {
    const Ref<ComicScriptDB> script = AssetAs<ComicScriptDB>(KINDS.Read(input));
    if (!script)
        return;
    ComicPlayer& player = Player();
    s_IsWatching = true;
    // Back to the top of the first panel, as a jump back from it goes: the stage cleared, the fade, waits, effects and
    // sounds stopped. A tap wait held for the whole input keeps the comic's own script where it is, so that only the
    // input's rows play; the frame lets the sounds play again after the jump.
    player.PrevCell();
    player.SetWaitFlag(Wait::Tap, true);
    World::RunFrame(FRAME_SECONDS);
    ComicCommandParser parser;
    size_t rows = 0;
    int waitingFrames = 0;
    for (const ComicScriptDB_Param& comic : script->m_Params) {
        for (const ComicScriptDB_Data& row : comic.m_Datas) {
            if (++rows > MAX_ROWS)
                break;
            parser.Exec(ComicCommand(row.m_CommandName, row.m_Args), player);
            for (; waitingFrames < MAX_WAITING_FRAMES && IsWaitingForRows(player); ++waitingFrames)
                World::RunFrame(FRAME_SECONDS);
            // The reader's first tap completes what still moves.
            if (row.m_CommandName == ComicDefine::COMMAND_WAITTAP)
                player.SkipAny();
        }
    }
    for (int frame = 0; frame < LAST_FRAMES; ++frame)
        World::RunFrame(FRAME_SECONDS);
    s_IsWatching = false;
    if (s_Error)
        throw std::runtime_error(*std::exchange(s_Error, std::nullopt));
}
