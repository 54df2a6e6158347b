#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

class WebRequest;

/// One download of a page's: the page itself, or a style sheet or picture that it refers to. Every page's transfers,
/// shown or closing, take their files from one budget, worked out from the limit of open files; one is sent once the
/// budget has its files and the system has them free now, beside what a save takes, and until then it waits in line,
/// the pages themselves ahead of what they refer to. Nothing refuses it while files may still be given back, as
/// transfers end and as the game's own short-lived files close. Its wait for files begins when the line first finds no
/// room in the system, not when it joins the line, and ends whenever the line has room again: one that the system has
/// found no files for through its whole longest wait ends unsent, failed with that cause, so that no pane loads for
/// ever where nothing is left to close, and one that waited only behind others is never failed. Dropping it drops the
/// request, or its place in line, so that the queued downloads of a closed page never start.
///
/// The game's own requests to its server are `WebRequest`s of their own, outside this line: none of them ever waits
/// behind a page's pictures.
class PageTransfer {
public:
    /// Transfers in flight for all pages together. The largest page that the game shows, the server's notice, refers
    /// to three pictures, and a page may ask for 63 files: 16 lets that notice, its style sheet and the page itself all
    /// come at once while another pane's are still on their way, and keeps what pages hold to a bounded share of the
    /// game's descriptors (`OpenFiles::TRANSFER_FILES` each) however many pictures on however many hosts they name.
    /// Browsers keep 6 at once to one server; the rest of a long page's pictures follow as places free up.
    static constexpr size_t MAX_IN_FLIGHT = 16;
    /// As many as that, or as many as the budget of open files holds (one at least).
    static size_t MostInFlight();

    enum class Kind { Page, Part };

    /// Takes a request made and not sent, and sends it at once when there is a place for it. `longestWait` is how long
    /// it may wait in line while the system has no files for it: the request's own timeout, as a page gives it.
    PageTransfer(std::unique_ptr<WebRequest> request, Kind kind, std::chrono::milliseconds longestWait);
    ~PageTransfer();

    PageTransfer(const PageTransfer&) = delete;
    PageTransfer& operator=(const PageTransfer&) = delete;

    /// Whether it has ended, sent or failed unsent. Never waits.
    bool IsDone() const;
    /// Empty on success: the request's own error, or why it could not be sent.
    std::string Error() const;
    /// The request, for what it received once it is done.
    const WebRequest& Request() const;

    /// Sends what waits, in its order, as places free up: once a frame from each pane.
    static void SendWaiting();
    static size_t InFlight();
    static size_t Waiting();
    /// For tests: the longest that each transfer made from now on waits for files, in place of the one it is given,
    /// until the run is reset. The shipped game never calls it.
    static void ReplaceLongestWait(std::chrono::milliseconds longestWait);
    /// The longest wait for files of one given `given`: that, or what a test has put in its place.
    static std::chrono::milliseconds LongestWait(std::chrono::milliseconds given);

    /// Its place in the line, which holds it weakly.
    struct Queued;

private:
    /// The line holds it weakly: it leaves the line with this transfer.
    std::shared_ptr<Queued> m_Queued;
};
