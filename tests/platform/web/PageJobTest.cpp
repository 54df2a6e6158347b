#include "platform/web/PageJob.h"

#include "platform/render/Png.h"
#include "platform/render/Texture.h"
#include "platform/web/PageFormat.h"
#include "platform/web/PageProcess.h"
#include "support/Drawing.h"
#include "support/RealThreads.h"
#include "support/WorldTest.h"

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <regex>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

using namespace std::chrono_literals;
using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using Clock = std::chrono::steady_clock;

constexpr Vector2 VIEW_SIZE{1000, 600};
constexpr size_t MIB = size_t{1} << 20;
/// What the game may grow by while a page that misbehaves loads.
constexpr size_t MOST_GROWTH = 64 * MIB;
/// A frame's share of the time: no call of the job may take more of its thread's processor time, which the machine's
/// other work does not make longer.
constexpr auto LONGEST_CALL = 100ms;
/// No call of the job waits for its process: each ends within this on the clock, less what the thread waited for a
/// processor, far shorter than what a process that misbehaves takes to be refused.
constexpr auto LONGEST_WAIT = 1s;

/// The processes that this one started and has not reaped, ended or not.
std::vector<int> LiveChildren() {
    std::vector<int> children;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::isdigit(static_cast<unsigned char>(entry.path().filename().string()[0])) || !std::getline(stat, line))
            continue;
        // The parent follows the name in brackets, which may hold anything, and the state.
        std::istringstream rest(line.substr(line.rfind(')') + 1));
        std::string state;
        int parent = 0;
        rest >> state >> parent;
        if (parent == getpid())
            children.push_back(std::stoi(entry.path().filename().string()));
    }
    return children;
}

/// Those of them left a moment after every job ended: a process that was killed is reaped as soon as the system has
/// taken back its memory.
std::vector<int> Children() {
    std::vector<int> children;
    (void)WaitInTime([&] { return (children = LiveChildren()).empty(); });
    return children;
}

/// A line of /proc/PROCESS/status, in bytes.
size_t StatusBytes(std::string_view name, const std::string& process = "self") {
    std::ifstream status("/proc/" + process + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(name))
            return std::stoull(line.substr(line.find_first_of("0123456789"))) * 1024;
    }
    return 0;
}

struct JobRun {
    Result<LaidOutPage> page;
    Clock::duration took;
    /// Calls that began once the deadline had passed since the start returned, and found the job still running: none,
    /// where the first call past its deadline ends it however late a loaded machine lets the calls come.
    int callsPastTheDeadline;
    /// On the thread's processor clock, and on the wall's less what the thread waited for a processor.
    std::chrono::nanoseconds longestCall;
    std::chrono::nanoseconds longestWait;
    /// How far this process's resident memory rose above what it held before the job started.
    size_t growth;
    /// The page process's own processor time, once it is reaped.
    std::chrono::microseconds processorTime;
};

/// The processor time of this process's children that have ended and been reaped.
std::chrono::microseconds ChildrensProcessorTime() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return std::chrono::seconds(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           std::chrono::microseconds(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

/// Calls the job each "frame" until it is done, as the pane does, without waiting in any call: one launched with
/// `deadline`.
JobRun RunToEnd(PageInput input, std::chrono::milliseconds deadline = PageJob::DEADLINE) {
    // The peak of resident memory starts again from what is resident now.
    std::ofstream("/proc/self/clear_refs") << "5";
    const size_t before = StatusBytes("VmRSS:");
    const std::chrono::microseconds childrenBefore = ChildrensProcessorTime();
    const Clock::time_point start = Clock::now();
    std::chrono::nanoseconds longest{};
    std::chrono::nanoseconds longestWait{};
    const auto timed = [&](auto call) {
        const SpanLessQueueing span;
        const std::chrono::nanoseconds work = Time::ThreadTime();
        call();
        longest = std::max(longest, Time::ThreadTime() - work);
        longestWait = std::max(longestWait, span.Elapsed());
    };
    std::unique_ptr<PageJob> job;
    timed([&] { job = PageJob::Start(std::move(input)); });
    const Clock::time_point due = Clock::now() + deadline;
    int callsPastTheDeadline = 0;
    bool isDone = false;
    while (Clock::now() - start < deadline + 30s) {
        const bool isPast = Clock::now() >= due;
        timed([&] { isDone = job->IsDone(); });
        if (isDone)
            break;
        callsPastTheDeadline += isPast ? 1 : 0;
        std::this_thread::sleep_for(1ms);
    }
    const Clock::duration took = Clock::now() - start;
    std::optional<Result<LaidOutPage>> page;
    timed([&] { page = job->Take(); });
    job.reset();
    const size_t peak = StatusBytes("VmHWM:");
    (void)Children();
    return {std::move(*page),
            took,
            callsPastTheDeadline,
            longest,
            longestWait,
            peak > before ? peak - before : 0,
            ChildrensProcessorTime() - childrenBefore};
}

PageInput Page(std::string html) {
    return {.address = "https://news.example/today", .html = std::move(html), .viewSize = VIEW_SIZE};
}

long ToMilliseconds(Clock::duration time) {
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(time).count());
}

std::string AsText(const Bytes& bytes) {
    return std::string(Strings::AsText(bytes));
}

std::string Repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += fmt::format(fmt::runtime(piece), i);
    return text;
}

class PageJobTest : public testing::Test {
protected:
    void TearDown() override {
        PageJob::ReplaceLaunch({}, PageJob::DEADLINE);
        EXPECT_THAT(Children(), ElementsAre()) << "every page process is ended and reaped";
    }
};

TEST_F(PageJobTest, APageIsLaidOutAsInTheGameWithItsPicturesLinksAndWhatItLacks) {
    Texture gem(16, 8);
    gem.SetPixel(3, 2, Color::FromBytes(200, 30, 40));
    PageInput input = Page(R"(<link rel="stylesheet" href="given.css"><link rel="stylesheet" href="absent.css">
        <h1>おしらせ</h1><p>Read <a href="message:more">the rest of it</a> here.
        <p><img src="gem.png"> <img src="absent.png"><img src="broken.png"> <img src="gem.png">
        <a href="https://news.example/next" style="display: block; padding: 20px">Next <img src="gem.png"></a>)");
    input.styleSheets["given.css"] = "h1 { color: #ff0000 } p { margin: 30px }";
    input.pictures["gem.png"] = AsText(EncodePng(gem));
    input.pictures["broken.png"] = "not a picture";

    // The same page laid out in this process, as the pane once did.
    PictureBudget budget{SIZE_MAX, SIZE_MAX};
    const HtmlPage local(
        input.html, VIEW_SIZE,
        {.picture = [&](const std::string& reference) -> Ref<Texture> {
             const std::string* bytes = input.pictures.Find(reference);
             try {
                 return bytes ? DecodePng(Strings::AsBytes(*bytes), reference, budget) : nullptr;
             } catch (const std::runtime_error&) {
                 return nullptr;
             }
         },
         .styleSheet = [&](const std::string& reference) { return input.styleSheets.ValueOr(reference); }});
    const JobRun run = RunToEnd(input);
    ASSERT_TRUE(run.page) << run.page.Error();
    const LaidOutPage& page = *run.page;

    EXPECT_EQ(page.height, local.Height());
    ASSERT_EQ(page.items.size(), local.Items().size());
    int pictures = 0;
    for (size_t i = 0; i < page.items.size(); ++i) {
        const PageItem& item = page.items[i];
        const HtmlPage::Item& expected = local.Items()[i];
        EXPECT_EQ(item.place, expected.place) << i;
        EXPECT_EQ(item.color, expected.color) << i;
        EXPECT_EQ(item.text, expected.text) << i;
        EXPECT_EQ(std::tie(item.fontSize, item.bold, item.italic),
                  std::tie(expected.fontSize, expected.bold, expected.italic))
            << i;
        ASSERT_EQ(item.picture.has_value(), expected.picture != nullptr) << i;
        if (item.picture) {
            ++pictures;
            EXPECT_EQ(CountDifferentPixels(*page.pictures.at(*item.picture), gem), 0);
        }
    }
    EXPECT_EQ(pictures, 3);
    EXPECT_TRUE(std::ranges::any_of(page.items, [](const PageItem& item) {
        return item.text == "おしらせ" && item.color == Color::FromBytes(255, 0, 0);
    })) << "the style sheet that it was given applies";
    EXPECT_THAT(page.missingStyleSheets, ElementsAre("absent.css"));
    EXPECT_THAT(page.missingPictures, ElementsAre("absent.png"));
    ASSERT_EQ(page.warnings.size(), 1u);
    EXPECT_THAT(page.warnings[0], HasSubstr("broken.png"));

    // The link areas send a tap where the layout library sends a click, all over the page, but for a pixel at their
    // edges: the library counts both edges in.
    std::map<std::string, int> hits;
    for (float y = 0.5f; y < page.height; y += 2) {
        for (float x = 0.5f; x < VIEW_SIZE.x; x += 2) {
            const std::string expected = const_cast<HtmlPage&>(local).LinkAt({x, y});
            bool isNear = false;
            for (const Vector2 step : {Vector2(0, 0), Vector2(-1, 0), Vector2(1, 0), Vector2(0, -1), Vector2(0, 1),
                                       Vector2(-1, -1), Vector2(1, -1), Vector2(-1, 1), Vector2(1, 1)})
                isNear |= page.LinkAt(Vector2(x, y) + step) == expected;
            ASSERT_TRUE(isNear) << x << ", " << y << ": " << expected;
            ++hits[page.LinkAt({x, y})];
        }
    }
    EXPECT_GT(hits["message:more"], 0);
    EXPECT_GT(hits["https://news.example/next"], 0);
}

TEST_F(PageJobTest, APictureGivenAsNoBytesOrAsNoPictureShowsItsTextAndOneNotGivenIsAskedFor) {
    PageInput input = Page("<p><img src=gone.png alt=消えた絵><p><img src=bad.png alt=壊れた絵>"
                           "<p><img src=coming.png alt=来る絵>");
    input.pictures["gone.png"] = "";
    input.pictures["bad.png"] = "not a picture";
    const JobRun run = RunToEnd(input);
    ASSERT_TRUE(run.page) << run.page.Error();
    std::string texts;
    for (const PageItem& item : run.page->items)
        texts += item.text;
    EXPECT_EQ(texts, "消えた絵壊れた絵");
    EXPECT_THAT(run.page->missingPictures, ElementsAre("coming.png"));
    ASSERT_EQ(run.page->warnings.size(), 1u) << "the pane has logged the one that it gave up on";
    EXPECT_THAT(run.page->warnings[0], HasSubstr("bad.png"));
}
TEST_F(PageJobTest,
       AProcessThatCrashesHangsFloodsPassesItsMemoryLimitOrBreaksItsSealIsRefusedInTimeAndLeavesNoProcess) {
    struct Case {
        const char* argument;
        testing::Matcher<std::string> reason;
    };
    const std::string sealed = "made a system call that its seal forbids";
    // Under the address sanitizer, which reports a crash or memory that runs out, the report ends on the seal: it
    // reads a file.
    const auto orSanitized = [&](const char* reason) { return HasSubstr(PageProcess::IS_SANITIZED ? sealed : reason); };
    const std::vector<Case> cases{
        {"--crash", orSanitized("stopped on signal 11")},
        {"--hang", HasSubstr("gave no answer within 5 s")},
        {"--flood", HasSubstr("answer passes the 50331648 bytes that one may hold")},
        {"--exhaust-memory", orSanitized("needs more memory than a page may take")},
        // A process that may do what these try goes on to lay its page out.
        {"--open-file", HasSubstr(sealed)},
        {"--connect", HasSubstr(sealed)},
        {"--start-program", HasSubstr(sealed)},
    };
    for (const Case& misbehaviour : cases) {
        PageJob::ReplaceLaunch({misbehaviour.argument}, PageJob::DEADLINE);
        const JobRun run = RunToEnd(Page("<p>never shown"));
        ASSERT_FALSE(run.page) << misbehaviour.argument;
        EXPECT_THAT(run.page.Error(), misbehaviour.reason) << misbehaviour.argument;
        EXPECT_EQ(run.callsPastTheDeadline, 0) << misbehaviour.argument;
        EXPECT_LT(run.longestCall, LONGEST_CALL) << misbehaviour.argument;
        EXPECT_LT(run.longestWait, LONGEST_WAIT) << misbehaviour.argument;
        EXPECT_LT(run.growth, MOST_GROWTH) << misbehaviour.argument;
        EXPECT_THAT(Children(), ElementsAre()) << misbehaviour.argument;
    }
}

/// Pages that a notice or a help page may well be, each large enough that the allocator maps and grows blocks of
/// megabytes for it.
std::vector<std::pair<const char*, PageInput>> LargerFairPages() {
    PageInput pictured = Page(R"(<h1>新しい町</h1><p><img src="map.png"><p>町の地図です。)");
    pictured.pictures["map.png"] = AsText(EncodePng(Texture(1024, 1024)));
    return {
        {"an article of 1,000 paragraphs", Page(Repeated("<p>第{}段落: 今日の町はとても静かです。", 1000))},
        {"a table of 400 rows", Page("<table>" + Repeated("<tr><td>{}<td>道具<td>100<td>在庫あり", 400))},
        {"a list of 1,000 items", Page("<ul>" + Repeated("<li><b>{}</b> 報酬を受け取りました", 1000) + "</ul>")},
        {"a picture of 1024 x 1024", pictured},
    };
}

TEST_F(PageJobTest, FairPagesAreLaidOutWhateverTheGameOrTheProcessSetsTheCLibraryTo) {
    // The first has the allocator advise huge pages on the blocks that it maps; the others change how it maps them.
    const std::vector<std::pair<std::string, std::string>> settings{
        {"GLIBC_TUNABLES", "glibc.malloc.hugetlb=1"},
        {"GLIBC_TUNABLES", "glibc.malloc.hugetlb=2"},
        {"GLIBC_TUNABLES", "glibc.malloc.mmap_threshold=4096:glibc.malloc.trim_threshold=0"},
        {"GLIBC_TUNABLES", "glibc.malloc.top_pad=0:glibc.malloc.perturb=85:glibc.malloc.tcache_count=0"},
        {"MALLOC_ARENA_MAX", "1"},
    };
    for (const auto& [name, value] : settings) {
        for (const bool isTheGames : {true, false}) {
            const std::string setting = fmt::format("{}={} in the {}", name, value, isTheGames ? "game" : "process");
            // What is watched is the seal, not how fast the pages are laid out on a loaded machine.
            if (isTheGames) {
                setenv(name.c_str(), value.c_str(), 1);
                PageJob::ReplaceLaunch({}, std::chrono::minutes(1));
            } else {
                PageJob::ReplaceLaunch({}, std::chrono::minutes(1), {name + "=" + value});
            }
            for (const auto& [what, page] : LargerFairPages()) {
                const JobRun run = RunToEnd(page);
                EXPECT_TRUE(run.page) << setting << ", " << what << ": " << run.page.Error();
            }
            unsetenv(name.c_str());
            PageJob::ReplaceLaunch({}, PageJob::DEADLINE);
        }
    }
}

TEST_F(PageJobTest, TheProcessRunsUnderItsLimitsHoldsNoneOfTheGamesFilesOrEnvironmentAndEndsWithItsJob) {
    ASSERT_NE(environ[0], nullptr) << "the game has an environment";
    // Left open across a start, as a library of the game might.
    const int held = open("/proc/self/status", O_RDONLY);
    ASSERT_GE(held, 0);
    PageJob::ReplaceLaunch({"--hang"}, 60s);
    std::unique_ptr<PageJob> job = PageJob::Start(Page("<p>never shown"));
    const std::string process = std::to_string(job->ProcessId());
    ASSERT_NE(job->ProcessId(), 0);

    // It limits itself before it reads anything, and hangs only after that.
    std::string limits;
    (void)WaitInTime([&] {
        std::ifstream file("/proc/" + process + "/limits");
        limits.assign(std::istreambuf_iterator<char>(file), {});
        // The last that it sets.
        return std::regex_search(limits, std::regex(R"(Max open files +16 )"));
    });
    EXPECT_THAT(limits,
                testing::ContainsRegex(fmt::format(R"(Max cpu time +{} +{} +seconds)", PageProcess::PROCESSOR_SECONDS,
                                                   PageProcess::PROCESSOR_SECONDS + 1)));
    EXPECT_THAT(limits, testing::ContainsRegex(R"(Max open files +16 +16 )"));
    const size_t memory = PageProcess::MAX_ADDRESS_SPACE;
    EXPECT_THAT(limits, AnyOf(testing::ContainsRegex(fmt::format(R"(Max address space +{0} +{0} )", memory)),
                              testing::ContainsRegex(R"(Max data size +[0-9]+ +[0-9]+ )")));
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/" + process + "/fd"))
        files.push_back(entry.path().filename().string());
    std::ranges::sort(files);
    EXPECT_THAT(files, ElementsAre("0", "1", "2"));
    close(held);
    std::ifstream environ("/proc/" + process + "/environ");
    const std::string environment(std::istreambuf_iterator<char>(environ), {});
    EXPECT_EQ(std::ranges::count(environment, '\0'), 0)
        << "variables, the first " << environment.substr(0, environment.find('='));

    EXPECT_FALSE(job->IsDone());
    EXPECT_THAT(LiveChildren(), ElementsAre(std::stoi(process)));
    const SpanLessQueueing ending;
    const std::chrono::nanoseconds endingWork = Time::ThreadTime();
    job.reset();
    EXPECT_LT(Time::ThreadTime() - endingWork, LONGEST_CALL);
    EXPECT_LT(ending.Elapsed(), LONGEST_WAIT);
    EXPECT_THAT(Children(), ElementsAre()) << "the job's end ends and reaps its process";
}

/// Whether the process runs: it is gone, or has ended and waits to be reaped, otherwise.
bool IsRunning(int process) {
    std::ifstream stat(fmt::format("/proc/{}/stat", process));
    std::string line;
    if (!std::getline(stat, line))
        return false;
    const char state = line.at(line.rfind(')') + 2);
    return state != 'Z' && state != 'X';
}

TEST_F(PageJobTest, AGameKilledWithoutEndingItsJobTakesItsProcessWithItHoweverEarly) {
    // Run again as a game that starts a job, says the process's id and is killed: at once, before the page program
    // has even begun to run, or once it has set itself up, as a process that is laying a page out has.
    if (const char* when = std::getenv("TSUDOI_KILLED_WITH_A_JOB")) {
        PageJob::ReplaceLaunch({"--hang"}, 60s);
        const std::unique_ptr<PageJob> job = PageJob::Start(Page("<p>never shown"));
        const std::string limits = fmt::format("/proc/{}/limits", job->ProcessId());
        (void)WaitInTime([&] {
            std::ifstream file(limits);
            return when != std::string_view("settled") ||
                   Strings::Contains(std::string(std::istreambuf_iterator<char>(file), {}),
                                     "Max open files            16");
        });
        fmt::print("page process {}\n", job->ProcessId());
        std::fflush(stdout);
        std::raise(SIGKILL);
    }
    for (const char* when : {"starting", "settled"}) {
        const std::string command =
            fmt::format("TSUDOI_KILLED_WITH_A_JOB={} '{}' "
                        "--gtest_filter=PageJobTest.AGameKilledWithoutEndingItsJobTakesItsProcessWithItHoweverEarly",
                        when, std::filesystem::read_symlink("/proc/self/exe").string());
        FILE* game = popen(command.c_str(), "r");
        ASSERT_TRUE(game);
        int process = 0;
        for (char line[256]; std::fgets(line, sizeof line, game);)
            std::sscanf(line, "page process %d", &process);
        pclose(game);
        ASSERT_GT(process, 0) << when;
        // On the clock, less what this thread and the page process waited for a processor: on a loaded machine a
        // process killed runs its end only once it is given one.
        const SpanLessQueueing killed;
        const std::chrono::nanoseconds queuedBefore = QueuedTimeOf(process);
        std::chrono::nanoseconds queuedSince{};
        while (IsRunning(process) && killed.Elapsed() < 5s) {
            queuedSince = std::max(queuedSince, QueuedTimeOf(process) - queuedBefore);
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_LT(killed.Elapsed() - queuedSince, 100ms) << when << ": the page process outlived the game";
        if (IsRunning(process))
            kill(process, SIGKILL);
    }
}

TEST_F(PageJobTest, TheInputsThatFrozeTheGameAreRefusedOrLaidOutWithinTheDeadlineAndTheGameBarelyGrows) {
    const std::string bigPicture = AsText(OneBitPng(Texture::MAX_SIZE));
    ASSERT_LT(bigPicture.size(), 16 * 1024u);
    PageInput onePicture = Page(R"(<p>大きな絵 <img src="big.png">)");
    onePicture.pictures["big.png"] = bigPicture;
    PageInput manyPictures = Page("<p>" + Repeated(R"(<img src="big{}.png">)", 63));
    for (int i = 0; i < 63; ++i)
        manyPictures.pictures[fmt::format("big{}.png", i)] = bigPicture;
    const std::string selector = "<style>nosuch " + Repeated("div ", 14) + "p{}</style>";

    struct Case {
        const char* what;
        PageInput input;
        /// None where either is sound, as long as it comes within the deadline.
        std::optional<bool> isShown;
        int warnings;
    };
    const std::vector<Case> cases{
        // Each as a cell of 1,000 columns.
        {"a cell that spans two thousand million columns", Page(R"(<table><tr><td colspan="2000000000">)"), true, 0},
        {"rows that span a million columns each", Page(Repeated(R"(<table><tr><td colspan="1000000">{})", 4)), true, 0},
        {"a descendant selector that fails over deep blocks", Page(selector + Repeated("<div>", 28) + "<p>x"), false,
         0},
        {"a picture of 8192 x 8192 at one bit a pixel", onePicture, true, 1},
        {"63 of them on one page", manyPictures, true, 63},
        // Floats after and among letters that no rule breaks between, whose line the library would place again for
        // each float: each within the page's processor time.
        {"36,500 floats after 1,200 joined letters",
         Page("<style>s { float: left }</style><p>" + Repeated("a<b>b</b>", 600) + Repeated("<s></s>", 36500)), true,
         0},
        {"a float after each four joined letters",
         Page("<style>s { float: left }</style><p>" + Repeated("ab<b>cd</b><s></s>", 5500)), true, 0},
    };
    for (const Case& page : cases) {
        // A page that is laid out is held to the page process's limit of processor time, which the machine's other work
        // does not use up, and given a deadline on the clock that a loaded machine does not reach: one laid out as the
        // library would have it, placing a line again for each float, runs out of processor time and is refused.
        const std::chrono::milliseconds deadline = page.isShown.value_or(false) ? 1min : PageJob::DEADLINE;
        PageJob::ReplaceLaunch({}, deadline);
        const JobRun run = RunToEnd(page.input, deadline);
        EXPECT_EQ(bool(run.page), page.isShown.value_or(bool(run.page))) << page.what << ": " << run.page.Error();
        fmt::print("{}: {} in {} ms, {} ms of the page process's processor time, the game growing by {} MiB at most, "
                   "no call over {} ms\n",
                   page.what, run.page ? "shown" : run.page.Error(), ToMilliseconds(run.took),
                   ToMilliseconds(run.processorTime), run.growth / MIB, ToMilliseconds(run.longestCall));
        EXPECT_EQ(run.callsPastTheDeadline, 0) << page.what;
        EXPECT_LT(run.longestCall, LONGEST_CALL) << page.what;
        EXPECT_LT(run.longestWait, LONGEST_WAIT) << page.what;
        EXPECT_LT(run.growth, MOST_GROWTH) << page.what;
        if (!run.page)
            continue;
        EXPECT_EQ(run.page->warnings.size(), size_t(page.warnings)) << page.what;
        for (const std::string& warning : run.page->warnings)
            EXPECT_THAT(warning, HasSubstr("8192 x 8192 has more than the 4194304 pixels")) << page.what;
        EXPECT_TRUE(std::ranges::none_of(run.page->items, [](const auto& item) { return item.picture.has_value(); }));
    }
}

TEST_F(PageJobTest, EveryCodePointAloneDoubledAndBetweenLettersIsLaidOutInTheSealedProcess) {
    // Pages of "a" X X for every X in turn, each page within the bounds, with its markup's two characters written as
    // references; a NUL byte goes as it is.
    constexpr size_t PAGE_BYTES = 200 * 1024;
    std::vector<std::pair<std::string, size_t>> pages{{"<p>", 0}};
    for (char32_t code = 0; code <= 0x10FFFF; ++code) {
        if (code >= 0xD800 && code <= 0xDFFF)
            continue;
        if (pages.back().first.size() > PAGE_BYTES)
            pages.push_back({"<p>", 0});
        auto& [html, letters] = pages.back();
        std::string x;
        Utf8::Append(x, code);
        x = code == U'<' ? "&#60;" : code == U'&' ? "&#38;" : x;
        html += "a" + x + x;
        letters += code == U'a' ? 3 : 1;
    }
    for (const auto& [html, letters] : pages) {
        const JobRun run = RunToEnd(Page(html));
        ASSERT_TRUE(run.page) << run.page.Error();
        size_t shown = 0;
        for (const PageItem& item : run.page->items)
            shown += std::ranges::count(item.text, 'a');
        EXPECT_EQ(shown, letters) << "every letter is laid out, and nothing between them is lost";
    }
    fmt::print("{} pages\n", pages.size());
}

TEST_F(PageJobTest, TheUnicodeRulesAreReadBeforeTheSealEvenWhereTheyWouldComeFromFiles) {
    // The page program's environment is empty, and its Unicode library reads its data from inside itself. Told to
    // look in a folder first, the library looks there as it first needs each part of its data: the seal forbids that
    // once it is sealed.
    const TemporaryFolder data;
    PageJob::ReplaceLaunch({}, PageJob::DEADLINE, {"ICU_DATA=" + data.Path().string()});
    // A flag, a family, an accent, and each script whose words the library finds in a dictionary.
    std::string text = "<p>日本からのおくりもの🇯🇵 👩‍👩‍👧 é";
    for (const char* script : {"ภาษาไทย", "ພາສາລາວ", "ភាសាខ្មែរ", "မြန်မာဘာသာ"})
        text += std::string(" ") + script;
    const JobRun run = RunToEnd(Page(text));
    ASSERT_TRUE(run.page) << run.page.Error();
    EXPECT_FALSE(run.page->items.empty());
}

TEST_F(PageJobTest, ATableCellsSpansAreHeldToWhatBrowsersHoldThemTo) {
    // The table's border shows how wide it is laid out, and so how many columns it has: 999 are narrower than 1,000.
    const auto table = [](std::string_view span) {
        return Page(fmt::format(R"(<table style="border: 1px solid #000"><tr><td {} style="background: #f00">a<td>b)"
                                R"(<tr><td>c<td>d<tr><td>e</table><p>後)",
                                span));
    };
    // The layout reads the spans of any element shown as a cell, as browsers do of a cell's tag alone.
    const auto shownAsCells = [](std::string_view span) {
        return Page(fmt::format(R"(<div style="display: table; border: 1px solid #000">)"
                                R"(<p style="display: table-row"><span style="display: table-cell" {}>a</span>)"
                                R"(<a href="x" style="display: table-cell">b</a></p><div style="display: table-row">)"
                                R"(<font style="display: table-cell">c</font><div style="display: table-cell">d)"
                                R"(</div></div></div><p>後)",
                                span));
    };
    // Elsewhere a span changes nothing, and each element keeps what its tag makes of it.
    const auto spanned = [](std::string_view span) {
        return Page(fmt::format(R"(<p align="right" {}><font color="#ff0000" {}>赤</font> <a href="x" {}>道</a>)"
                                R"(<div align="center" {}>中</div>)",
                                span, span, span, span));
    };
    using Places = std::vector<std::pair<Rect, Color>>;
    const auto laidOut = [&](const PageInput& page, std::string_view span) -> std::optional<std::pair<Places, size_t>> {
        const JobRun run = RunToEnd(page);
        if (!run.page) {
            ADD_FAILURE() << span << ": " << run.page.Error();
            return std::nullopt;
        }
        Places places;
        for (const PageItem& item : run.page->items)
            places.emplace_back(item.place, item.color);
        return std::pair(places, run.page->links.size());
    };
    const std::vector<std::pair<std::string_view, std::string_view>> cases{
        {R"(colspan="99999999999")", R"(colspan="1000")"},
        {R"(rowspan="99999999999")", R"(rowspan="65534")"},
        {R"(COLSPAN=" +99999999999 columns" rowspan="99999999999")", R"(colspan="1000" rowspan="65534")"},
        // What holds no number, or nought, is one.
        {R"(colspan="0" rowspan="0")", ""},
        {R"(colspan="many" rowspan="-3")", ""},
    };
    for (const std::function<PageInput(std::string_view)>& maker :
         std::vector<std::function<PageInput(std::string_view)>>{table, shownAsCells}) {
        for (const auto& [span, as] : cases) {
            const auto places = laidOut(maker(span), span);
            EXPECT_TRUE(places && places == laidOut(maker(as), as)) << span << " is laid out as " << as;
        }
    }
    EXPECT_NE(laidOut(table(R"(colspan="999")"), "999"), laidOut(table(R"(colspan="1000")"), "1000"));
    const auto withSpans = laidOut(spanned(R"(colspan="99999999999" rowspan="2")"), "spans elsewhere");
    EXPECT_TRUE(withSpans && withSpans == laidOut(spanned(""), "no spans"));
    EXPECT_NE(laidOut(spanned(""), "no spans"), laidOut(Page("<p>赤 道<div>中</div>"), "plain"))
        << "the alignments, the colour and the link show";
}

TEST_F(PageJobTest, APageAtTheLimitsIsAcceptedAndOnePastThemIsNot) {
    // Pictures that fill the page's share exactly, and one more pixel that passes it.
    const size_t side = 2048;
    PageInput input = Page(Repeated("<div>", 250) + R"(<img src="a.png"><img src="b.png"><img src="c.png">)");
    input.pictures["a.png"] = AsText(EncodePng(Texture(side, side)));
    input.pictures["b.png"] = AsText(EncodePng(Texture(side, side / 2)));
    input.pictures["c.png"] = AsText(EncodePng(Texture(1, 1)));
    ASSERT_EQ(side * side * 3 / 2, PageBounds::MAX_PAGE_PICTURE_PIXELS);
    const JobRun run = RunToEnd(input);
    ASSERT_TRUE(run.page) << run.page.Error();
    std::vector<Vector2> sizes;
    for (const PageItem& item : run.page->items) {
        if (item.picture)
            sizes.push_back(run.page->pictures.at(*item.picture)->Size());
    }
    EXPECT_THAT(sizes, ElementsAre(Vector2(2048, 2048), Vector2(2048, 1024)));
    ASSERT_EQ(run.page->warnings.size(), 1u);
    EXPECT_THAT(run.page->warnings[0], HasSubstr("c.png"));

    const JobRun deeper = RunToEnd(Page(Repeated("<div>", 260) + "x"));
    ASSERT_FALSE(deeper.page);
    EXPECT_THAT(deeper.page.Error(), HasSubstr("deeper than the 256"));
}

} // namespace
