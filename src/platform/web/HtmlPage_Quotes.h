#pragma once

// The marks of a page's quotations, as browsers write them.

namespace litehtml {
class element;
}

/// Gives each quotation (`q`) its marks, and whatever the page's `::before` and `::after` open or close with
/// `open-quote` and `close-quote`, as browsers count their depth through the page: the library writes no marks for
/// these, and the page's own sheets take away the pseudo-elements that the page style sheet gives (the library
/// begins applying each sheet by removing every element's), so the marks are written here, once the page is styled.
/// A mark is text at the start or the end of the quotation, inside the page's own `::before` or `::after` where it has
/// one, so that their styles and the joints of the lines around it apply to it; a `content` of the page's own in
/// place of the mark's keeps it from being written, and `no-open-quote` counts without a mark, as in browsers. A
/// `content` of strings in single quotes, which the library leaves empty, is written here too.
void WriteQuoteMarks(litehtml::element& root);

/// A style sheet's text with each `!` inside a string written as its escape (`content: '!'` as `content: '\21 '`):
/// the library cuts every declaration at its first `!`, which it takes for `!important`, so that a mark in a string
/// and what follows it were lost. Those outside strings and comments are kept as they are, and so are those in a
/// selector's string, which the library reads whole. So too, in declarations, a brace and the star of a `/*` or `*/`
/// inside a string, an escaped quote mark, and an escaped `;` or brace outside strings: the library ends a sheet's rule
/// at any brace, drops what lies between any `/*` and `*/`, and pairs quote marks and splits declarations without
/// reading escapes, so a string ended early for it and let out what the page hid there. Also an escaped brace or `!`
/// in a declaration's string, a brace in a selector's string, a closing mark at a line's end that ends a string for
/// browsers, and a NUL as U+FFFD. A sheet holds rules; an element's `style` declarations alone.
enum class SheetText { Rules, Declarations };
std::string WithMarksKeptInStrings(std::string_view css, SheetText holds = SheetText::Rules);
