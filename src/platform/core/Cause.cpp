/*
 * Puts the reason for a failure into an English sentence for the log or a Japanese one for the
 * player. `Said` and `ForPlayer` look for a row made for the cause, fall back on the frame of its
 * kind, and let `Fill` put the path, the numbers and the system's error into the holes. A cause
 * may hold another within it, which is worded for the same reader by the same path. The questions
 * such as `IsShortOfFiles` search that chain too.
 */
#include "platform/core/Cause.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <string_view>

namespace {

using Kind = Cause::Kind;

/// A cause in the log's words and the player's. The holes: `{path}`, `{cause}` (the cause within, in the same words
/// as the rest), `{a}` to `{d}` (the numbers), `{system}` (the system's error, in its own words for the log and in the
/// player's for them), `{code}` (its number) and `{kept}` (the files kept for saves, for the log).
struct Row {
    Kind kind;
    /// Those of a system's error that the words are for; none for a cause of the game's own.
    std::array<int, 2> errors;
    // Both texts are fmt format strings: a literal brace must be doubled, and each hole must have
    // an argument of that name in `Fill`.
    std::string_view log;
    std::string_view player;
    /// Another kind that the words are for.
    Kind alike = Kind::None;
};

// The first row that fits wins. A kind of the game's own is matched by kind alone, so a second row
// for it would never be found. One error may have a row under several kinds: `ENOENT` is a missing
// file for a read, but a missing folder for a write.
constexpr Row ROWS[] = {
    // The game's own.
    {Kind::NotWrittenOver,
     {},
     "{path} is there but cannot be read ({cause}), and is not written over",
     "{path} を読み込めないため、上書きしません（{cause}）"},
    {Kind::FolderHeld,
     {},
     "the game is already running with the saves in {path}",
     "ゲームがすでに起動していて、{path} を使っています"},
    {Kind::KeyOfSave, {}, "its key {cause}", "暗号の鍵 {cause}"},
    {Kind::DiskRefused, {}, "the disk refused it: {cause}", "ディスクが受け付けませんでした（{cause}）"},
    {Kind::FileNotSaved, {}, "{path} was not saved: {cause}", "{path} を保存できませんでした（{cause}）"},
    {Kind::FileUnreadable, {}, "{path} cannot be read: {cause}", "{path} を読み込めません（{cause}）"},
    {Kind::TooLarge,
     {},
     "it holds {a} bytes, more than any file of its kind (at most {b})",
     "{a} バイトあり、この種類のファイルとしては大きすぎます（上限 {b} バイト）"},
    {Kind::NotRegular, {}, "it is not a regular file", "通常のファイルではありません"},
    {Kind::DanglingFolder,
     {},
     "the folder is a link to a folder that is not there",
     "フォルダがリンクで、リンク先のフォルダがありません"},
    {Kind::NotEnciphered, {}, "it cannot be enciphered", "暗号化できません"},
    {Kind::ConfigKeyLength,
     {},
     "its key in the config file does not have 32 characters",
     "設定ファイルの暗号の鍵が 32 文字ではありません"},
    {Kind::FilesKept,
     {},
     "{path} cannot start: the game holds {a} open files of the {b} that it may, and {path} needs {c}{kept}",
     "同時に開けるファイルの数が足りません"},

    // Reads.
    {Kind::Read, {ENOENT}, "it is missing", "ファイルがありません"},
    {Kind::Read,
     {ENOTDIR},
     "it is missing: a file stands where a folder on its way should be",
     "ファイルがありません（途中のフォルダの場所にファイルがあります）"},
    {Kind::Read, {EACCES, EPERM}, "permission to read it is refused", "読み込む権限がありません"},
    {Kind::Read, {EISDIR}, "it is a folder, not a file", "ファイルではなくフォルダです"},
    {Kind::Read, {ELOOP}, "it is a link that leads round in a loop", "リンクが循環しています"},
    {Kind::Read,
     {EIO},
     "the disk failed to read it (Input/output error)",
     "ディスクの読み込みエラーです（入出力エラー）"},
    {Kind::Read, {ENOMEM}, "the system is out of memory", "メモリが足りません"},

    // Reads and writes alike.
    {Kind::Read, {ENAMETOOLONG}, "its name is too long", "名前が長すぎます", Kind::Write},
    {Kind::Read, {EMFILE}, "the game has too many files open", "ゲームが開いているファイルが多すぎます", Kind::Write},
    {Kind::Read,
     {ENFILE},
     "the system has too many files open",
     "システム全体で開かれているファイルが多すぎます",
     Kind::Write},

    // Writes.
    {Kind::Write, {ENOSPC}, "the disk is full", "ディスクの空き容量がありません"},
    {Kind::Write,
     {EDQUOT},
     "the disk space that this user may take is used up",
     "このユーザーが使えるディスク容量を使い切りました"},
    {Kind::Write,
     {EFBIG},
     "the system refuses a file this large (File too large)",
     "ファイルが大きすぎるため、システムが受け付けません"},
    {Kind::Write, {EROFS}, "the disk is mounted read-only", "ディスクが読み込み専用です"},
    {Kind::Write,
     {EACCES, EPERM},
     "permission to write in the folder is refused",
     "フォルダに書き込む権限がありません"},
    {Kind::Write,
     {ENOTDIR},
     "a file stands where a folder on its way should be",
     "途中のフォルダの場所にファイルがあります"},
    {Kind::Write, {EEXIST}, "a file stands where the folder should be", "フォルダの場所にファイルがあります"},
    {Kind::Write,
     {ENOENT},
     "a folder on its way is missing and cannot be made",
     "途中のフォルダがなく、作ることもできません"},
    {Kind::Write, {ELOOP}, "a link on its way leads round in a loop", "途中のリンクが循環しています"},
    {Kind::Write, {EIO}, "the disk failed (Input/output error)", "ディスクのエラーです（入出力エラー）"},

    // Threads.
    {Kind::Thread, {EAGAIN}, "no thread can be started for it ({system})", "システムが新しいスレッドを始められません"},
    {Kind::Thread, {ENOMEM}, "no thread can be started for it ({system})", "新しいスレッドに使うメモリが足りません"},
};

/// The words of a system's error of each kind that has no row of its own for it: the system's own in the log, and in
/// the player's the error's words alone, or with what could not be done where the window does not say it.
struct Frame {
    Kind kind;
    std::string_view log;
    std::string_view player;
};
// The entry for `Kind::None` must stay last, since `FrameOf` falls back on it. `Kind::Start` has
// no row in `ROWS`, so its causes are always worded here.
constexpr Frame FRAMES[] = {
    {Kind::Read, "it cannot be read ({system})", "{system}"},
    {Kind::Write, "the system refused it ({system})", "{system}"},
    {Kind::Thread, "no thread can be started for it ({system})", "新しいスレッドを始められません（{system}）"},
    {Kind::Start, "{path} cannot start: {system}", "プログラムを始められません（{system}）"},
    {Kind::None, "", "原因の分からないエラーです"},
};

/// The player's words for each error that a file, a socket, a process or a thread can give.
struct SystemWords {
    int error;
    std::string_view player;
};
// These reach the player through the `{system}` hole of a frame, when no row of `ROWS` fits the
// error. On Linux `EWOULDBLOCK` and `ENOTSUP` have the numbers of `EAGAIN` and `EOPNOTSUPP`, and
// so share their entries.
constexpr SystemWords SYSTEM_WORDS[] = {
    {EPERM, "この操作は許されていません"},
    {ENOENT, "ファイルかフォルダがありません"},
    {ESRCH, "相手のプロセスがありません"},
    {EINTR, "処理が途中で中断されました"},
    {EIO, "ディスクの入出力エラーです"},
    {ENXIO, "装置がないか、つながっていません"},
    {E2BIG, "プログラムに渡す引数が長すぎます"},
    {ENOEXEC, "実行できる形式のプログラムではありません"},
    {EBADF, "ファイルの番号が正しくありません"},
    {ECHILD, "子プロセスがありません"},
    {EAGAIN, "システムの資源が一時的に足りません"},
    {ENOMEM, "メモリが足りません"},
    {EACCES, "権限がありません"},
    {EFAULT, "メモリの場所が正しくありません"},
    {ENOTBLK, "ブロック装置ではありません"},
    {EBUSY, "ファイルか装置が使用中です"},
    {EEXIST, "同じ名前のものがすでにあります"},
    {EXDEV, "別のディスクへは直接移せません"},
    {ENODEV, "その操作に使える装置がありません"},
    {ENOTDIR, "途中のフォルダの場所にファイルがあります"},
    {EISDIR, "ファイルではなくフォルダです"},
    {EINVAL, "システムに渡した値が正しくありません"},
    {ENFILE, "システム全体で開かれているファイルが多すぎます"},
    {EMFILE, "ゲームが開いているファイルが多すぎます"},
    {ENOTTY, "端末ではありません"},
    {ETXTBSY, "実行中のプログラムのファイルです"},
    {EFBIG, "ファイルが大きすぎるため、システムが受け付けません"},
    {ENOSPC, "ディスクの空き容量がありません"},
    {ESPIPE, "この種類のファイルでは読み書きの位置を移せません"},
    {EROFS, "ディスクが読み込み専用です"},
    {EMLINK, "リンクの数が上限に達しています"},
    {EPIPE, "通信の相手が接続を閉じました"},
    {EDEADLK, "資源の取り合いで止まるため、処理を始められません"},
    {ENAMETOOLONG, "名前が長すぎます"},
    {ENOLCK, "ファイルをロックできません"},
    {ENOSYS, "システムがこの機能に対応していません"},
    {ENOTEMPTY, "フォルダが空ではありません"},
    {ELOOP, "リンクが循環しています"},
    {ENODATA, "データがありません"},
    {ETIME, "時間切れになりました"},
    {ENOLINK, "ネットワーク上のものに届きません"},
    {EPROTO, "通信の手順に誤りがあります"},
    {EBADMSG, "データが壊れています"},
    {EOVERFLOW, "値が大きすぎて扱えません"},
    {EILSEQ, "文字の並びが正しくありません"},
    {ERANGE, "値が扱える範囲の外です"},
    {ENOTSOCK, "ソケットではありません"},
    {EDESTADDRREQ, "送り先がありません"},
    {EMSGSIZE, "送るデータが長すぎます"},
    {EPROTOTYPE, "ソケットの種類が合いません"},
    {ENOPROTOOPT, "システムがこの通信の設定に対応していません"},
    {EPROTONOSUPPORT, "システムがこの通信の手順に対応していません"},
    {ESOCKTNOSUPPORT, "システムがこの種類のソケットに対応していません"},
    {EOPNOTSUPP, "システムがこの操作に対応していません"},
    {EPFNOSUPPORT, "システムがこの種類の通信に対応していません"},
    {EAFNOSUPPORT, "システムがこの種類のアドレスに対応していません"},
    {EADDRINUSE, "アドレスがすでに使われています"},
    {EADDRNOTAVAIL, "このアドレスは使えません"},
    {ENETDOWN, "ネットワークが止まっています"},
    {ENETUNREACH, "ネットワークに届きません"},
    {ENETRESET, "ネットワークの接続が切れました"},
    {ECONNABORTED, "接続が中断されました"},
    {ECONNRESET, "接続が相手に切られました"},
    {ENOBUFS, "通信に使えるメモリが足りません"},
    {EISCONN, "すでに接続しています"},
    {ENOTCONN, "接続していません"},
    {ESHUTDOWN, "接続はすでに閉じられています"},
    {ETOOMANYREFS, "参照が多すぎます"},
    {ETIMEDOUT, "接続が時間切れになりました"},
    {ECONNREFUSED, "接続を拒否されました"},
    {EHOSTDOWN, "相手のコンピューターが止まっています"},
    {EHOSTUNREACH, "相手のコンピューターに届きません"},
    {EALREADY, "すでに処理中です"},
    {EINPROGRESS, "処理の途中です"},
    {ESTALE, "ネットワーク上のファイルへの参照が古くなっています"},
    {EUCLEAN, "ディスクのファイルシステムが壊れています"},
    {EREMOTEIO, "ネットワーク上のディスクの入出力エラーです"},
    {EDQUOT, "このユーザーが使えるディスク容量を使い切りました"},
    {ENOMEDIUM, "ディスクが入っていません"},
    {EMEDIUMTYPE, "ディスクの種類が違います"},
    {ECANCELED, "処理が取り消されました"},
    {ECOMM, "送る途中で通信のエラーが起きました"},
    {EREMOTE, "ネットワーク上のものには使えません"},
};

/// A full disk that still has room for bytes, for none of the entries that name a file.
constexpr Row OUT_OF_INODES = {Kind::Write,
                               {ENOSPC},
                               "the disk has room, but no more files can be made on it (it has no inodes left)",
                               "ディスクに空き容量はありますが、作れるファイルの数の上限に達しました"};

// The kinds whose number is an errno value. For the others `RowOf` ignores the error and `Fill`
// leaves `{system}` empty, so a new kind that carries a system's error must be added here.
bool HoldsError(Kind kind) {
    return kind == Kind::Read || kind == Kind::Write || kind == Kind::Thread || kind == Kind::Start;
}

// Null means that no row fits, and the caller then takes the words from `FrameOf`.
const Row* RowOf(const Cause& cause) {
    // Must come before the search: such a cause is also a write with `ENOSPC`, and would be found
    // as a full disk.
    if (cause.IsOutOfInodes())
        return &OUT_OF_INODES;
    // `Kind::None` is also the default of `alike`, so in the loop a cause of that kind would match
    // the very first row.
    if (!cause)
        return nullptr;
    for (const Row& row : ROWS) {
        if (row.kind != cause.GetKind() && row.alike != cause.GetKind())
            continue;
        // A row for a single error has 0 in its second place. Without the test against 0, a read
        // with no error number would match the `ENOENT` row and be called missing.
        if (!HoldsError(row.kind) ||
            (cause.Error() != 0 && (row.errors[0] == cause.Error() || row.errors[1] == cause.Error())))
            return &row;
    }
    return nullptr;
}

const Frame& FrameOf(Kind kind) {
    for (const Frame& frame : FRAMES) {
        if (frame.kind == kind)
            return frame;
    }
    return FRAMES[std::size(FRAMES) - 1];
}

// An error that is not in the table is still told by its number, so that the player has something
// to report.
std::string SystemForPlayer(int error) {
    for (const SystemWords& words : SYSTEM_WORDS) {
        if (words.error == error)
            return std::string(words.player);
    }
    return fmt::format("システムのエラーです（エラー番号 {}）", error);
}

// Passed down from `Said` or `ForPlayer`.
enum class Side { Log, Player };

/// The system's English for an error, safe on any thread: `strerror` keeps an unknown error's words in one buffer that
/// its next call, on any thread, frees.
std::string SystemForLog(int error) {
    char buffer[256];
    // This is the GNU `strerror_r`, which returns the words and may leave `buffer` unused; the
    // result has to be read, not the buffer. The string is copied before `buffer` goes out of
    // scope.
    return strerror_r(error, buffer, sizeof buffer);
}

// Every hole gets an argument, whichever of them the words use, as fmt ignores named arguments
// that are not asked for.
std::string Fill(const Cause& cause, std::string_view words, Side side) {
    const auto& numbers = cause.Numbers();
    const Cause& within = cause.Within();
    // Only the words of `FilesKept` have this hole. With the numbers 250, 256, 4 and 2 the log's
    // sentence ends in "needs 4 beside the last 2, kept for saves"; with a last number of 0 it
    // ends after "needs 4".
    const std::string kept = numbers[3] > 0 ? fmt::format(" beside the last {}, kept for saves", numbers[3]) : "";
    const std::string system = !HoldsError(cause.GetKind()) ? ""
                               : side == Side::Log          ? SystemForLog(cause.Error())
                                                            : SystemForPlayer(cause.Error());
    // The words are chosen while running, so fmt cannot check them when compiling, and an unknown
    // hole throws here. Paths and inner sentences go in as arguments, so braces in them are not
    // taken for holes. A `FileNotSaved` for `a.dat` around a write with `ENOSPC` gives "a.dat was
    // not saved: the disk is full".
    return fmt::format(fmt::runtime(words), fmt::arg("path", cause.Path()),
                       fmt::arg("cause", !within             ? std::string()
                                         : side == Side::Log ? within.Said()
                                                             : within.ForPlayer()),
                       fmt::arg("a", numbers[0]), fmt::arg("b", numbers[1]), fmt::arg("c", numbers[2]),
                       fmt::arg("d", numbers[3]), fmt::arg("kept", kept), fmt::arg("system", system),
                       fmt::arg("code", cause.Error()));
}

// One shared empty cause, so that `Within` can return a reference even when there is nothing
// within.
const Cause& NoCause() {
    static const Cause none;
    return none;
}

} // namespace

Cause::Cause(Kind kind, int error, std::string path) : m_Kind(kind), m_Error(error), m_Path(std::move(path)) {}

Cause Cause::Of(Kind kind, std::string path, Cause within) {
    Cause cause = Of(kind, std::move(path));
    // An empty cause is not stored, so a null `m_Within` is the one form of having none. Copies of
    // the outer cause share the inner one, which is const and cannot change under them.
    if (within)
        cause.m_Within = std::make_shared<const Cause>(std::move(within));
    return cause;
}

Cause Cause::Of(Kind kind, std::string path) {
    Cause cause;
    cause.m_Kind = kind;
    cause.m_Path = std::move(path);
    return cause;
}

// The numbers fill `{a}` to `{d}` in this order. `TooLarge`, for one, wants the size first and the
// limit second.
Cause Cause::WithNumbers(Kind kind, std::array<int64_t, 4> numbers, std::string path) {
    Cause cause = Of(kind, std::move(path));
    cause.m_Numbers = numbers;
    return cause;
}

Cause Cause::OutOfInodes() {
    Cause cause(Kind::Write, ENOSPC);
    // The error stays `ENOSPC` for whoever asks for it; the flag alone selects the other words,
    // and keeps this cause unequal to a plain full disk.
    cause.m_IsOutOfInodes = true;
    return cause;
}

// The reference may point into storage that this cause shares, so it must not outlive the cause.
const Cause& Cause::Within() const {
    return m_Within ? *m_Within : NoCause();
}

// A read that failed with `EBADF` has no row, so the frame for reads gives "it cannot be read (Bad
// file descriptor)". One with `ENOENT` has a row and says "it is missing".
std::string Cause::Said() const {
    const Row* row = RowOf(*this);
    return Fill(*this, row ? row->log : FrameOf(m_Kind).log, Side::Log);
}

std::string Cause::ForPlayer() const {
    const Row* row = RowOf(*this);
    // For reads and writes without a row the frame is the bare `{system}`, so the player sees just
    // the words from `SYSTEM_WORDS`.
    return Fill(*this, row ? row->player : FrameOf(m_Kind).player, Side::Player);
}

// `EMFILE` is the limit of this process and `ENFILE` that of the whole system; both count. The
// number is looked at only for kinds that hold a system's error. A file not saved because of an
// inner write with `EMFILE` also gives true.
bool Cause::IsShortOfFiles() const {
    return m_Kind == Kind::FilesKept || (HoldsError(m_Kind) && (m_Error == EMFILE || m_Error == ENFILE)) ||
           (m_Within && m_Within->IsShortOfFiles());
}

// Any error of `Kind::Thread` counts, `ENOMEM` as well as `EAGAIN`.
bool Cause::IsShortOfThreads() const {
    return m_Kind == Kind::Thread || (m_Within && m_Within->IsShortOfThreads());
}

// `FilesKept` answers true both here and in `IsShortOfFiles`: the program was not started, and for
// want of files.
bool Cause::IsUnstarted() const {
    return m_Kind == Kind::Start || m_Kind == Kind::FilesKept || (m_Within && m_Within->IsUnstarted());
}

// Inner causes are compared by content, down the whole chain. The pointer test settles two that
// are both null or shared; past it, both must be set before either is followed.
bool Cause::operator==(const Cause& other) const {
    return m_Kind == other.m_Kind && m_Error == other.m_Error && m_IsOutOfInodes == other.m_IsOutOfInodes &&
           m_Path == other.m_Path && m_Numbers == other.m_Numbers &&
           (m_Within == other.m_Within || (m_Within && other.m_Within && *m_Within == *other.m_Within));
}
