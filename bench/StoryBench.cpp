/*
 * Times story frames without drawing, for a short and a very long script. The story scene is
 * started as the game starts it, then its command list is replaced by one built here: four
 * commands that set the stage, followed by the requested number of spoken lines. Counting starts
 * once auto mode has gone past the first line, and the run is rejected if the story stood still or
 * ended meanwhile.
 */
#include "Allocations.h"
#include "Launch.h"
#include "platform/scene/Scene.h"
#include "story/player/ADVPlayer.h"
#include "story/script/ADVCommandTable.h"
#include "story/script/ScriptPlayer.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"

#include <benchmark/benchmark.h>

namespace {

/// Only its lines are used.
constexpr int STORY = 3000001;
constexpr int MEASURED_FRAMES = 3000;

ADVPlayer& StartStory() {
    StartGame();
    // The story's number is set before the scene loads, so that it is there when the scene starts.
    GameSystem::Inst()->GlobalParam()->SetAdvParam(STORY, eSceneID::Menu, false);
    Scenes::Load("ADV");
    RunUntil("the story",
             [] { return World::FindComponent<ADVPlayer>() && World::FindComponent<ADVPlayer>()->IsPlay(); });
    return *World::FindComponent<ADVPlayer>();
}

// Builds one script command, with argument types taken from the command's signature. The name and
// argument count must match an entry of the command table, as the lookup's result is used
// directly.
ScriptData_FuncParam Row(const std::string& name, const std::vector<std::string>& arguments) {
    ADVCommand row;
    row.param = {name, Count(arguments), {}};
    const ADVSignature& signature = *ADVCommandTable::Find(name, Count(arguments));
    for (int i = 0; i < Count(arguments); ++i)
        row.param.argParam[i] = {ToInt(signature.parameters[i].type), arguments[i]};
    return row.ToRow();
}

/// One frame without drawing, as five characters talk in auto mode under falling petals. The argument is the number of
/// lines, both still to come and in the backlog. The goal is 1 ms, whatever that number is.
void StoryFrame(benchmark::State& state) {
    ADVPlayer& player = StartStory();
    ScriptData_Param section;
    section.FuncParam = {Row("BGVisible", {"0", "bg_town"}), Row("FillScreen", {"#0000"}),
                         Row("CharaShot", {"koharu", "suzu", "fumi", "shion", "nagi"}),
                         Row("EffectScreenLoop", {"ef_ADV_petals", "0"})};
    // Four commands come first, so this is 4, the index of the first spoken line.
    const int firstLine = Count(section.FuncParam);
    const std::vector<ADVTextDB_Param>& lines = player.GetScriptPlayer()->TextDB().m_Params;
    for (int i = 0; i < state.range(0); ++i) {
        // Wraps round when more lines are asked for than the story has, so 10,000 lines reuse its
        // texts.
        const ADVTextDB_Param& line = lines[i % lines.size()];
        section.FuncParam.push_back(Row("CharaTalk", {std::to_string(line.m_id)}));
        player.AddBackLogText("koharu", "こはる", line.m_text, {});
    }
    player.GetScriptPlayer()->SetCommandList(section);
    player.LoadFirstNeedResource();
    player.EnableAuto(true, false);
    // Loading and the stage commands are over by then and stay out of the measurement.
    RunUntil("the story's lines", [&] { return player.IsDonePrepare() && player.GetCurrentCommandIdx() > firstLine; });

    const int64_t before = AllocationCount();
    for (auto _ : state)
        World::RunFrame(Time::FIXED_STEP);
    const double allocations = AllocationCount() - before;
    state.counters["allocations"] = allocations / state.iterations();
    // The index must have reached at least 6, which is past the line where counting could begin,
    // and the script must not have run out.
    if (player.GetCurrentCommandIdx() <= firstLine + 1 || player.IsEnd())
        state.SkipWithError("the story did not play throughout");
    World::Reset();
}
// The two sizes differ a hundredfold, so a cost that grows with the script or the backlog shows as
// a gap between their times.
BENCHMARK(StoryFrame)->Arg(100)->Arg(10'000)->Iterations(MEASURED_FRAMES)->Unit(benchmark::kMillisecond);

} // namespace
