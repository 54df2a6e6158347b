#pragma once

// The page's own style sheet, and how the attributes of old markup are read, as browsers read them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The look that HTML's rendering rules give its elements, where the layout library has none of its own, in the
/// game's sizes: lists, headings and paragraphs keep their own measures. The library reads no `larger` or `smaller`,
/// so `big`, `sub` and `sup` take the ratio that browsers step by. The library lays out no group of header or footer
/// rows (a `thead` shown as one drew its rows as nothing, their text at one point), so those are groups of rows that
/// lie where the page writes them, which is where a notice writes them: its header first and its footer last. The
/// library sets no reading above its text (`ruby`), so a reading follows its text at half its size, in the brackets
/// that the page gives for that (`rp`), which browsers hide only where they set the reading above.
const std::string& PageStyleSheet();

/// The most columns and rows that a table's cell spans, as browsers hold it to them: the layout library makes room for
/// every column and row that a cell spans, and a cell of 99,999,999,999 columns took more memory than a page may.
constexpr uint64_t MAX_COLUMN_SPAN = 1000;
constexpr uint64_t MAX_ROW_SPAN = 65534;

bool IsSpan(std::string_view name);

/// A span as browsers read its value: the number at its start, after spaces and a plus sign, held to `most`; one where
/// the value holds no number, or nought. Browsers take a row span of nought to the end of its group of rows; the layout
/// library has no such span, so here it is one.
std::string ClampedSpan(std::string_view value, uint64_t most);

/// The most pixels that a table's `border` draws: the layout library makes a box of any width that it is given.
constexpr uint64_t MAX_TABLE_BORDER = 1000;

/// A table's `border` as browsers read it: the number at its start, after spaces and a plus sign, held to its most;
/// one where the value holds no number.
uint64_t TableBorder(std::string_view value);

/// A font's `size` as browsers read it: from one to seven, or that many steps from three after a sign; none where no
/// digit follows.
std::optional<int> LegacyFontSize(std::string_view value);
