#pragma once

#include "platform/web/HtmlPage.h"

struct PageAnswer;

/// What a page is laid out from. Style sheets and pictures are keyed by the reference as the page writes it (an
/// `href` or `src` before it is resolved); a picture is the bytes of a PNG file as they were served or read.
struct PageInput {
    std::string address;
    std::string html;
    Vector2 viewSize;
    OrderedMap<std::string, std::string> styleSheets;
    /// Each picture's bytes; none for one that will never come (`HtmlPage::Sources::isRefused`). One that is not
    /// here is on its way.
    OrderedMap<std::string, std::string> pictures;
    /// The disclosures that taps have opened or shut (`HtmlPage::Toggled`).
    HtmlPage::Toggled toggled;
};

/// A link's area on the page, in the page's pixels from its top-left corner, y growing downwards, and its target as
/// the page writes it.
using PageLink = HtmlPage::Link;

/// A run of text, a picture, or else a coloured box, as the page process sends it: an `HtmlPage::Item` whose picture
/// is an index among the page's pictures.
struct PageItem {
    Rect place;
    Color color = Color::White();
    /// None for text or a box.
    std::optional<size_t> picture;
    std::string text;
    int fontSize = 0;
    bool bold = false;
    bool italic = false;
    /// Set in the fixed-width face.
    bool fixedWidth = false;
};

/// What the pane draws of a page.
struct LaidOutPage {
    float height = 0;
    /// From back to front, as `HtmlPage::Items` are. They are kept as they came, so that taking a page costs the
    /// frame nothing for each of them.
    std::vector<PageItem> items;
    /// What the items' pictures index, as textures.
    std::vector<Ref<Texture>> pictures;
    /// From back to front; a link inside another comes after it.
    std::vector<PageLink> links;
    /// What the page refers to and was not given, by the reference as it writes it, each once: fetch them and start
    /// a job again with them to show the page whole.
    std::vector<std::string> missingStyleSheets, missingPictures;
    /// Pictures that were given and refused, each with its reference and why: for the log.
    std::vector<std::string> warnings;

    /// The target of the front-most link at that point, as it is written; empty for none.
    std::string LinkAt(Vector2 point) const;
};

/// Lays a page out in a page process: a program of the game's own, beside the running program, that parses the page,
/// applies its styles, lays it out and decodes its pictures under hard limits of memory, processor time and open
/// files, sealed so that it can open no file, make no socket and start nothing. The game gives it a wall-clock
/// deadline too, and ends it by its process id once that passes; it ends with the game however early the game dies.
/// A crash, a hang, a limit reached or a call that the seal forbids in that process makes the page one that cannot
/// load, with the reason, and leaves the game as it was.
///
/// Nothing here waits for the process. The request is written by a thread of the job's own, which blocks only itself,
/// as the process reads it; the answer is read as it arrives, by `IsDone`, without waiting: call that once a frame
/// until it is true.
class PageJob {
public:
    /// The longest that a page process may take, in real time, from its start to the end of its answer.
    static constexpr std::chrono::milliseconds DEADLINE{5000};

    /// Starts the process and hands it the page. A process that cannot even start shows as a failure from `Take`.
    static std::unique_ptr<PageJob> Start(PageInput input);
    /// Ends the process, if it still runs; a thread reaps it a moment later.
    ~PageJob();

    PageJob(const PageJob&) = delete;
    PageJob& operator=(const PageJob&) = delete;

    /// Whether the answer, or the reason why there is none, has arrived. Never blocks: it takes what the process has
    /// sent so far, reaps a process that has ended, and ends one that has passed its deadline.
    bool IsDone();
    /// Once `IsDone` is true: the page, or why it cannot load (its reasons name no address: log it with one). Its
    /// pictures become textures here, on the calling thread. Only one call takes the page.
    Result<LaidOutPage> Take();

    /// The process's id while it runs, 0 once it has ended or been ended, or never started.
    int ProcessId() const { return m_Process; }

    /// For tests: starts the page program with these arguments after its own and these variables as its environment,
    /// which is otherwise empty, and gives it this deadline, until the run is reset. The shipped game never calls it.
    static void ReplaceLaunch(std::vector<std::string> arguments, std::chrono::milliseconds deadline,
                              std::vector<std::string> environment = {});

private:
    struct Exchange;

    PageJob();
    void Finish(Result<PageAnswer> outcome);
    void Stop();

    std::unique_ptr<Exchange> m_Exchange;
    int m_Process = 0;
    bool m_IsDone = false;
};
