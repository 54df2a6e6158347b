#include "platform/core/Cause.h"

#include "platform/core/Strings.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

using Kind = Cause::Kind;

/// The words with `kept` taken out have no Latin letter in them.
bool HasNoEnglish(std::string shown, std::initializer_list<std::string_view> kept = {}) {
    for (std::string_view each : kept) {
        for (size_t at = shown.find(each); at != std::string::npos; at = shown.find(each))
            shown.erase(at, each.size());
    }
    return std::ranges::none_of(shown, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

/// A phrase said twice, one cause's words within another's: "o.d を読み込めません（読み込めません（…））". The words
/// are cut at their brackets; no piece may end with another.
std::string DoubledPhrase(const std::string& shown) {
    std::vector<std::string> pieces;
    std::string piece;
    for (size_t at = 0; at <= shown.size(); ++at) {
        const std::string_view rest = std::string_view(shown).substr(at);
        const bool isBracket = rest.starts_with("（") || rest.starts_with("）");
        if (at == shown.size() || isBracket) {
            if (piece.size() > 3)
                pieces.push_back(piece);
            piece.clear();
            at += isBracket ? std::string_view("（").size() - 1 : 0;
        } else {
            piece += shown[at];
        }
    }
    for (size_t i = 0; i < pieces.size(); ++i) {
        for (size_t j = 0; j < pieces.size(); ++j) {
            if (i != j && pieces[i].ends_with(pieces[j]))
                return pieces[j];
        }
    }
    return "";
}

/// What a file, a socket, a process or a thread can be refused with on this system.
constexpr int GIVEN[] = {
    EPERM,      ENOENT,       EINTR,      EIO,           ENXIO,        E2BIG,        ENOEXEC,     EBADF,
    EAGAIN,     ENOMEM,       EACCES,     EFAULT,        EBUSY,        EEXIST,       EXDEV,       ENODEV,
    ENOTDIR,    EISDIR,       EINVAL,     ENFILE,        EMFILE,       ETXTBSY,      EFBIG,       ENOSPC,
    ESPIPE,     EROFS,        EMLINK,     EPIPE,         ENAMETOOLONG, ENOLCK,       ENOSYS,      ENOTEMPTY,
    ELOOP,      EOVERFLOW,    EILSEQ,     ENOTSOCK,      EMSGSIZE,     EPROTOTYPE,   ENOPROTOOPT, EPROTONOSUPPORT,
    EOPNOTSUPP, EAFNOSUPPORT, EADDRINUSE, EADDRNOTAVAIL, ENETDOWN,     ENETUNREACH,  ENETRESET,   ECONNABORTED,
    ECONNRESET, ENOBUFS,      EISCONN,    ENOTCONN,      ETIMEDOUT,    ECONNREFUSED, EHOSTDOWN,   EHOSTUNREACH,
    EALREADY,   EINPROGRESS,  ESTALE,     EUCLEAN,       EREMOTEIO,    EDQUOT,       ENOMEDIUM,   ECANCELED,
    EDEADLK,    ENODATA,      EPROTO,     EBADMSG,       ESHUTDOWN,
};

} // namespace

// Every error that the system can give, of every kind and within every cause that holds another, reads in the
// player's words alone: none in English, none said twice. Those that a file, a socket or a thread can be refused with
// have words of their own; any other still reads in Japanese, with its number.
TEST(Cause, EveryErrorReadsInThePlayersWordsOnceWithNoEnglish) {
    const std::string file = "/saves/o.d";
    const auto wrapped = [&](const Cause& cause) {
        return std::vector<Cause>{
            cause,
            Cause::Of(Kind::FileUnreadable, file, cause),
            Cause::Of(Kind::FileNotSaved, file, cause),
            Cause::Of(Kind::DiskRefused, {}, cause),
            Cause::Of(Kind::NotWrittenOver, file,
                      Cause::Of(Kind::KeyOfSave, {}, Cause::Of(Kind::FileUnreadable, file, cause))),
        };
    };
    for (int error = 1; error <= EHWPOISON; ++error) {
        for (const Kind kind : {Kind::Read, Kind::Write, Kind::Thread, Kind::Start}) {
            for (const Cause& cause : wrapped(Cause(kind, error, "the page program /usr/bin/pages"))) {
                const std::string shown = cause.ForPlayer();
                // Its own copy: the system's words of an unknown error live in a buffer that the next call frees.
                const std::string system = std::strerror(error);
                SCOPED_TRACE(fmt::format("{} ({}): {}", system, error, cause.Said()));
                EXPECT_TRUE(HasNoEnglish(shown, {file})) << shown;
                EXPECT_EQ(DoubledPhrase(shown), "") << shown;
                EXPECT_FALSE(shown.empty());
            }
        }
    }
    for (const int error : GIVEN) {
        for (const Kind kind : {Kind::Read, Kind::Write}) {
            const std::string shown = Cause(kind, error).ForPlayer();
            EXPECT_FALSE(Strings::Contains(shown, "システムのエラー")) << std::strerror(error) << ": " << shown;
        }
    }
    EXPECT_EQ(Cause(Kind::Write, 9999).ForPlayer(), "システムのエラーです（エラー番号 9999）");
    EXPECT_EQ(Cause(Kind::Read, 9999).Said(), fmt::format("it cannot be read ({})", std::strerror(9999)));
    // Those that the last round read with English in brackets, or doubled.
    EXPECT_EQ(Cause(Kind::Write, ESTALE).ForPlayer(), "ネットワーク上のファイルへの参照が古くなっています");
    EXPECT_EQ(Cause::Of(Kind::FileUnreadable, file, Cause(Kind::Read, EXDEV)).ForPlayer(),
              "/saves/o.d を読み込めません（別のディスクへは直接移せません）");
}

/// Each cause in the player's words and the log's, paths and numbers kept, causes within causes too.
TEST(Cause, EachCauseHasTheWordsOfItsWindowAndOfTheLog) {
    const std::string key = "/saves/key", main = "/saves/o.d";
    const Cause unreadableKey = Cause::Of(Kind::FileUnreadable, key, Cause(Kind::Read, EACCES));
    struct Case {
        Cause cause;
        std::string_view shown;
        std::string said;
    };
    const Case cases[] = {
        {Cause(Kind::Write, ENOSPC), "ディスクの空き容量がありません", "the disk is full"},
        {Cause::OutOfInodes(), "ディスクに空き容量はありますが、作れるファイルの数の上限に達しました",
         "the disk has room, but no more files can be made on it (it has no inodes left)"},
        {Cause(Kind::Read, EACCES), "読み込む権限がありません", "permission to read it is refused"},
        {Cause(Kind::Write, EACCES), "フォルダに書き込む権限がありません",
         "permission to write in the folder is refused"},
        {Cause::Of(Kind::DiskRefused, {}, Cause(Kind::Write, EIO)),
         "ディスクが受け付けませんでした（ディスクのエラーです（入出力エラー））",
         "the disk refused it: the disk failed (Input/output error)"},
        {Cause::WithNumbers(Kind::TooLarge, {900, 100}),
         "900 バイトあり、この種類のファイルとしては大きすぎます（上限 100 バイト）",
         "it holds 900 bytes, more than any file of its kind (at most 100)"},
        {Cause::Of(Kind::NotWrittenOver, main, Cause::Of(Kind::KeyOfSave, {}, unreadableKey)),
         "/saves/o.d を読み込めないため、上書きしません（暗号の鍵 /saves/key "
         "を読み込めません（読み込む権限がありません））",
         "/saves/o.d is there but cannot be read (its key /saves/key cannot be read: permission to read it is "
         "refused), and is not written over"},
        {Cause::Of(Kind::FolderHeld, "/saves"), "ゲームがすでに起動していて、/saves を使っています",
         "the game is already running with the saves in /saves"},
        {Cause::WithNumbers(Kind::FilesKept, {60, 64, 5, 4}, "the page process"),
         "同時に開けるファイルの数が足りません",
         "the page process cannot start: the game holds 60 open files of the 64 that it may, and the page process "
         "needs 5 beside the last 4, kept for saves"},
        {Cause(Kind::Thread, EAGAIN), "システムが新しいスレッドを始められません",
         fmt::format("no thread can be started for it ({})", std::strerror(EAGAIN))},
        {Cause(Kind::Start, ENOENT, "the page program /p"),
         "プログラムを始められません（ファイルかフォルダがありません）",
         fmt::format("the page program /p cannot start: {}", std::strerror(ENOENT))},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(each.cause.ForPlayer(), each.shown);
        EXPECT_EQ(each.cause.Said(), each.said);
    }
}

// What a window asks of a cause is asked of the value, through every cause that holds it.
TEST(Cause, AWantOfFilesOrThreadsIsFoundWithinTheCausesThatHoldIt) {
    const Cause crowded = Cause::Of(Kind::FileUnreadable, "/a", Cause(Kind::Read, EMFILE));
    EXPECT_TRUE(crowded.IsShortOfFiles());
    EXPECT_TRUE(Cause(Kind::Start, ENFILE, "p").IsShortOfFiles());
    EXPECT_TRUE(Cause::WithNumbers(Kind::FilesKept, {1, 2, 3, 0}, "p").IsShortOfFiles());
    EXPECT_FALSE(Cause::Of(Kind::FileUnreadable, "/a", Cause(Kind::Read, EACCES)).IsShortOfFiles());
    EXPECT_FALSE(Cause().IsShortOfFiles());
    EXPECT_TRUE(Cause::Of(Kind::DiskRefused, {}, Cause(Kind::Thread, EAGAIN)).IsShortOfThreads());
    EXPECT_FALSE(crowded.IsShortOfThreads());
    EXPECT_TRUE(Cause(Kind::Start, ENOENT, "p").IsUnstarted());
    EXPECT_FALSE(crowded.IsUnstarted());
    // A cause within is kept as a value: a copy compares equal, and another error does not.
    EXPECT_EQ(Cause::Of(Kind::KeyOfSave, {}, crowded), Cause::Of(Kind::KeyOfSave, {}, crowded));
    EXPECT_NE(Cause::Of(Kind::KeyOfSave, {}, crowded),
              Cause::Of(Kind::KeyOfSave, {}, Cause::Of(Kind::FileUnreadable, "/a", Cause(Kind::Read, ENFILE))));
}
