#pragma once

#include <string>
#include <string_view>
#include <vector>

/// What the Unicode library tells of a text's code points: where a line may end, which code points make one character
/// as a reader sees it (a grapheme cluster: a letter and its accents, a flag, a joined emoji), and which take no room.
/// It knows every code point, assigned or not, and never fails on one.
namespace Unicode {

/// How Japanese lines are broken: by the library's Japanese rules, which set them as a Japanese reader expects.
/// No line begins with a closing bracket or quote, 。、・：；！？, 々 or an iteration mark, and none ends with an
/// opening bracket or quote; a doubled dash or ellipsis (――, ……, ‥‥) stays on one line, and so does a number with what
/// is written with it (×100, ★5, ¥100, 100%, No.1, 1/2); a line may break anywhere else between Japanese characters.
/// The library is tailored where it breaks otherwise than the W3C's Requirements for Japanese Text Layout: a number
/// is kept whole with its marks in either width, so a fullwidth digit breaks as a digit, the fullwidth marks that
/// group digits (１，０００, １．５, １０：００) as the ASCII ones between two digits, the fullwidth ＃＋ as the
/// ASCII ones and － as the minus sign before a digit, and a unit after a digit (円, ㌔, ㎏) as a postfix; the
/// horizontal bar of the Japanese dash (――) breaks as the em dash, not as a letter; the curly quotes around Japanese
/// words break as the brackets that they stand for, not as quotes that hold on to both sides; a line may begin with an
/// ellipsis that follows a Japanese character, a number or a closing mark, where the library keeps it on the line
/// before; and the strict rules take the fullwidth tilde (～) as the wave dash.
enum class LineRules {
    /// The game's own: neither a small kana, nor a long vowel mark (ー), nor a wave dash (〜, ～) begins a line.
    Strict,
    /// A page's: those may begin a line, as the looser Japanese rules and browsers let them.
    Normal,
};

/// The longest cluster that a cut keeps whole, in code points. Far beyond any that a script writes (the longest
/// emoji sequences take a dozen, and Unicode's stream-safe form holds a run of marks to 30), it keeps a cluster of
/// thousands of marks from taking a text with it.
inline constexpr size_t LONGEST_CLUSTER = 32;

/// For each code point, whether a line may end after it; the last always may.
std::vector<char> LineBreaks(std::u32string_view codes, LineRules rules);
/// Drawn with no ink and no advance: a control, or a default-ignorable code point (joiners, direction marks,
/// variation selectors, the soft hyphen, tags).
bool IsInvisible(char32_t code);
/// The start of `text` up to at most `most` code points, cut between clusters: a cluster that the bound would split
/// is left out whole, unless more than LONGEST_CLUSTER of its code points come before the bound, where it is cut at
/// the bound. Looks at no more than `most` + 1 code points.
std::string_view FirstCodePoints(std::string_view text, size_t most);

/// The text as a right-to-left override draws it, from its end back to its start: cluster by cluster, each kept whole
/// (a letter before its accents, a flag's two letters in their order), and each character that has a mirror image
/// drawn as that (「 as 」, ( as )), as a right-to-left line shows them.
std::u32string RightToLeft(std::u32string_view codes);

/// Loads now what the rules would load on first need (the rules themselves, and the dictionaries of the scripts
/// whose words they look up), from the library's data or the folder that ICU_DATA names: for a process that may open
/// no file once it is sealed.
void Prepare();

} // namespace Unicode
