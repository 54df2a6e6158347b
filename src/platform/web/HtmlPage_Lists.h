#pragma once

// How a page's lists are numbered and what their items' markers say, as browsers write them.

#include "platform/web/HtmlPage_Quotes.h"

#include <optional>
#include <string>
#include <string_view>

/// The text of a list item's marker: its number written in the item's style, and the style's suffix.
struct ListMarker {
    std::string text;
    /// Whether a space lies between the marker and the item, as after a full stop; a Japanese style's comma
    /// (`一、`) holds its own room.
    bool isSpaced = true;
};

/// The marker of item `number` in the list style named `style`, as browsers write it. A number outside the range that
/// the style writes is written in its fallback style, at last in digits, with the style's own suffix. None for a
/// style that draws a shape or nothing (`disc`, `circle`, `square`, `none`), or that is not one of those written here.
std::optional<ListMarker> WriteListMarker(std::string_view style, int number);

/// The style that the `type` of an element with the tag names: the numbers of an ordered list or an item, which
/// browsers tell apart by case (`a` and `A`) where the layout library's selectors do not, or the shape of a bulleted
/// list or an item, in any case (`circle`); none for a type that names none there.
const char* ListTypeStyle(std::string_view tag, std::string_view type);

/// The style sheet or the declarations with each `list-style` that names a style written here and unknown to the
/// layout library (`cjk-decimal`, `japanese-informal`) followed by a `list-style-type` of that name, of the same
/// weight: the library drops a name that it does not know from the shorthand, and sets a disc in its place, where
/// browsers set the style that it names. The library keeps any name given as `list-style-type`. So too a picture
/// that the shorthand names (`list-style: square inside url(gem.png)`), followed by a `list-style-image`: the library
/// reads one only where it begins the shorthand, and there takes a name that it does not know after it for the
/// picture's (`url(gem.png) japanese-informal`), as browsers read it anywhere. A picture whose address holds a `;`
/// or a `!`, which the library ends the declaration at, is written in quotes with its marks escaped.
std::string WithListStyleTypes(std::string_view css, SheetText holds = SheetText::Rules);

/// An integer as browsers read one in an attribute: after spaces, with its sign; none where no digit follows.
std::optional<int> IntegerAttribute(const char* value);
