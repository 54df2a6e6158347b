/*
 * Holds the causes of failed reads and writes as one table of paired wordings, and goes through it
 * in two directions. Going out, a system error or a phrase selects a row and its log words are
 * filled in. Coming back, ForPlayer turns the log words of each row into a pattern, takes the
 * first that matches the whole text, and puts what its holes caught into the player's words of
 * that row, calling itself for a hole that holds a cause. The log wording is thus the key between
 * the two languages, so texts built outside the table must agree with it.
 */
#include "platform/device/FileCauses.h"

#include "platform/device/Files.h"

#include <fmt/format.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <regex>

namespace Files {
namespace {

/// Which of ReadCause and WriteCause gives a system's error in these words.
enum class Side { Read, Write, Both, None };

/// A cause in the log's words and the player's. "{}" is a hole kept as it is (a path, a number, the system's words),
/// "{cause}" one that holds another cause, shown in the player's words too; the holes come in the same order in both.
struct Cause {
    // Up to two errors share one wording. A place left out is 0, which stands for no error.
    std::array<int, 2> errors;
    Side side;
    // Set only in the rows that Say finds; the others are reached by their error or by their
    // words.
    std::optional<Phrase> phrase;
    std::string_view log;
    std::string_view player;
};

// The order matters to ForPlayer, which stops at the first match. An error may stand in a read row
// and a write row with different words, as EACCES does, and the side tells them apart.
constexpr Cause CAUSES[] = {
    // Made of names and other causes; those that hold others come first, so that a cause is matched whole before its
    // part.
    {{},
     Side::None,
     Phrase::NotWrittenOver,
     "{} is there but cannot be read ({cause}), and is not written over",
     "{} を読み込めないため、上書きしません（{cause}）"},
    {{},
     Side::None,
     Phrase::FolderHeld,
     "the game is already running with the saves in {}",
     "ゲームがすでに起動していて、{} を使っています"},
    {{}, Side::None, Phrase::KeyOfSave, "its key {cause}", "暗号の鍵 {cause}"},
    {{}, Side::None, Phrase::DiskRefused, "the disk refused it: {cause}", "ディスクが受け付けませんでした（{cause}）"},
    {{}, Side::None, Phrase::FileNotSaved, "{} was not saved: {cause}", "{} を保存できませんでした（{cause}）"},
    {{}, Side::None, Phrase::FileUnreadable, "{} cannot be read: {cause}", "{} を読み込めません（{cause}）"},
    {{},
     Side::None,
     Phrase::TooLarge,
     "it holds {} bytes, more than any file of its kind (at most {})",
     "{} バイトあり、この種類のファイルとしては大きすぎます（上限 {} バイト）"},
    {{}, Side::None, Phrase::NotRegular, "it is not a regular file", "通常のファイルではありません"},
    {{},
     Side::None,
     Phrase::DanglingFolder,
     "the folder is a link to a folder that is not there",
     "フォルダがリンクで、リンク先のフォルダがありません"},
    {{}, Side::None, Phrase::NotEnciphered, "it cannot be enciphered", "暗号化できません"},
    {{},
     Side::None,
     Phrase::ConfigKeyLength,
     "its key in the config file does not have 32 characters",
     "設定ファイルの暗号の鍵が 32 文字ではありません"},
    // Reads.
    {{ENOENT}, Side::Read, {}, "it is missing", "ファイルがありません"},
    {{ENOTDIR},
     Side::Read,
     {},
     "it is missing: a file stands where a folder on its way should be",
     "ファイルがありません（途中のフォルダの場所にファイルがあります）"},
    {{EACCES, EPERM}, Side::Read, {}, "permission to read it is refused", "読み込む権限がありません"},
    {{EISDIR}, Side::Read, {}, "it is a folder, not a file", "ファイルではなくフォルダです"},
    {{ELOOP}, Side::Read, {}, "it is a link that leads round in a loop", "リンクが循環しています"},
    {{EIO},
     Side::Read,
     {},
     "the disk failed to read it (Input/output error)",
     "ディスクの読み込みエラーです（入出力エラー）"},
    {{ENOMEM}, Side::Read, {}, "the system is out of memory", "メモリが足りません"},
    // Writes.
    {{ENOSPC}, Side::Write, {}, "the disk is full", "ディスクの空き容量がありません"},
    {{EDQUOT},
     Side::Write,
     {},
     "the disk space that this user may take is used up",
     "このユーザーが使えるディスク容量を使い切りました"},
    {{EFBIG},
     Side::Write,
     {},
     "the system refuses a file this large (File too large)",
     "ファイルが大きすぎるため、システムが受け付けません"},
    {{EROFS}, Side::Write, {}, "the disk is mounted read-only", "ディスクが読み込み専用です"},
    {{EACCES, EPERM},
     Side::Write,
     {},
     "permission to write in the folder is refused",
     "フォルダに書き込む権限がありません"},
    {{ENOTDIR},
     Side::Write,
     {},
     "a file stands where a folder on its way should be",
     "途中のフォルダの場所にファイルがあります"},
    {{EEXIST}, Side::Write, {}, "a file stands where the folder should be", "フォルダの場所にファイルがあります"},
    {{ENOENT},
     Side::Write,
     {},
     "a folder on its way is missing and cannot be made",
     "途中のフォルダがなく、作ることもできません"},
    {{ELOOP}, Side::Write, {}, "a link on its way leads round in a loop", "途中のリンクが循環しています"},
    {{EIO}, Side::Write, {}, "the disk failed (Input/output error)", "ディスクのエラーです（入出力エラー）"},
    // Both.
    {{ENAMETOOLONG}, Side::Both, {}, "its name is too long", "名前が長すぎます"},
    {{EMFILE}, Side::Both, {}, "the game has too many files open", "ゲームが開いているファイルが多すぎます"},
    {{ENFILE}, Side::Both, {}, "the system has too many files open", "システム全体で開かれているファイルが多すぎます"},
    // The system's other errors, in its own words.
    {{}, Side::None, {}, "it cannot be read ({})", "読み込めません（{}）"},
    {{}, Side::None, {}, "the system refused it ({})", "システムに拒否されました（{}）"},
};

constexpr std::string_view HOLE = "{}";
constexpr std::string_view CAUSE_HOLE = "{cause}";

const Cause* OfError(int error, Side side) {
    for (const Cause& cause : CAUSES) {
        // Without the test for 0, an error of 0 would match the empty second place of the ENOENT
        // row and be reported as a missing file.
        if ((cause.side == side || cause.side == Side::Both) && error != 0 &&
            (cause.errors[0] == error || cause.errors[1] == error))
            return &cause;
    }
    return nullptr;
}

/// Fills each hole of `words` in turn.
std::string Fill(std::string_view words, std::initializer_list<std::string_view> holes) {
    std::string filled;
    auto hole = holes.begin();
    while (!words.empty()) {
        const size_t plain = words.find(HOLE), nested = words.find(CAUSE_HOLE);
        // npos is the largest size_t, so the smaller value is the nearer hole, and is npos only
        // when neither kind is left.
        const size_t at = std::min(plain, nested);
        filled += words.substr(0, at);
        if (at == std::string_view::npos)
            break;
        // A hole without a text is left empty, and surplus texts are ignored. What is put in is
        // not searched again, so a path that contains "{}" stays whole.
        if (hole != holes.end())
            filled += *hole++;
        words.remove_prefix(at + (at == nested ? CAUSE_HOLE.size() : HOLE.size()));
    }
    return filled;
}

/// The cause's log words as a pattern that takes its holes, and which of them hold a cause.
std::regex PatternOf(std::string_view words, std::vector<bool>& isCause) {
    // Escapes what a pattern would read as its own signs: "it cannot be read ({})" becomes "^it
    // cannot be read \((.+)\)$", where the outer brackets are plain text.
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    std::string pattern = "^";
    while (!words.empty()) {
        const size_t plain = words.find(HOLE), nested = words.find(CAUSE_HOLE);
        const size_t at = std::min(plain, nested);
        pattern += std::regex_replace(std::string(words.substr(0, at)), special, "\\$&");
        if (at == std::string_view::npos)
            break;
        // One entry for each group, in the same order: entry 0 belongs to group 1, since group 0
        // is the whole match.
        isCause.push_back(at == nested);
        pattern += "(.+)";
        words.remove_prefix(at + (at == nested ? CAUSE_HOLE.size() : HOLE.size()));
    }
    return std::regex(pattern + "$");
}

} // namespace

std::string ReadCause(int error) {
    if (const Cause* cause = OfError(error, Side::Read))
        return std::string(cause->log);
    // The same words as the table's row without an error, so that ForPlayer recognises them. The
    // two must be changed together.
    return fmt::format("it cannot be read ({})", std::strerror(error));
}

std::string WriteCause(int error) {
    if (const Cause* cause = OfError(error, Side::Write))
        return std::string(cause->log);
    // Tied to the last row of the table in the same way as the fallback of ReadCause.
    return fmt::format("the system refused it ({})", std::strerror(error));
}

std::string Say(Phrase phrase, std::initializer_list<std::string_view> holes) {
    for (const Cause& cause : CAUSES) {
        // A row without a phrase never equals one, so the rows for system errors are passed over.
        if (cause.phrase == phrase)
            return Fill(cause.log, holes);
    }
    return {};
}

std::string ForPlayer(std::string_view said) {
    // The match keeps iterators into this string, so it has to outlive the reading of the groups.
    const std::string text(said);
    for (const Cause& cause : CAUSES) {
        std::vector<bool> isCause;
        const std::regex pattern = PatternOf(cause.log, isCause);
        std::smatch found;
        if (!std::regex_match(text, found, pattern))
            continue;
        std::vector<std::string> holes;
        // Causes nest: "a.sav was not saved: the disk refused it: the disk is full" gives "a.sav"
        // as it is, then a cause that matches the row of DiskRefused, whose own hole matches the
        // row of ENOSPC. Each level is put into the player's words before the one around it is
        // filled.
        for (size_t each = 0; each < isCause.size(); ++each)
            holes.push_back(isCause[each] ? ForPlayer(found[each + 1].str()) : found[each + 1].str());
        // The views point into `holes`, which must stay unchanged until Fill has returned.
        std::vector<std::string_view> views(holes.begin(), holes.end());
        // At most two holes in any cause.
        return views.empty()       ? Fill(cause.player, {})
               : views.size() == 1 ? Fill(cause.player, {views[0]})
                                   : Fill(cause.player, {views[0], views[1]});
    }
    // Also reached from within a nested hole: then only that inner cause is shown as a system
    // error, and the words around it are still the player's.
    return fmt::format("システムのエラーです（{}）", said);
}

} // namespace Files
