// A request holds the page and what it refers to; an answer holds what the pane draws. Both are little-endian words,
// floats and length-prefixed bytes, behind a word that names which of the two it is.
#include "platform/web/PageFormat.h"

#include "platform/render/Texture.h"

#include <bit>
#include <cstring>
#include <unordered_map>

namespace {

// Each mark is the first word of its message. The machine's low byte comes first, so 0x51505354
// lies in the bytes as 54 53 50 51, its letters in reading order. A request given to the answer's
// reader is refused at this word.
constexpr uint32_t REQUEST_MARK = 0x51505354; // "TSPQ"
constexpr uint32_t ANSWER_MARK = 0x41505354;  // "TSPA"

// The word after an answer's mark: it decides whether a whole page follows or only a reason.
enum class Outcome : uint32_t { PAGE = 0, REFUSED = 1 };

// Bits of one word, so a bold item with a picture has 1 | 4 = 5. A new flag must join `ALL_FLAGS`
// too, or `ReadItem` refuses every item that carries it.
enum ItemFlag : uint32_t { BOLD = 1, ITALIC = 2, HAS_PICTURE = 4, FIXED_WIDTH = 8 };
constexpr uint32_t ALL_FLAGS = BOLD | ITALIC | HAS_PICTURE | FIXED_WIDTH;

constexpr size_t RGBA_BYTES = 4;

static_assert(std::endian::native == std::endian::little, "the page format is written as the machine holds it");

// Checks nothing and names no field: the order of the calls is the format, so a change here needs
// the same change in the reading function.
class Writer {
public:
    void Word(uint32_t value) { Append(&value, sizeof value); }
    // Sizes travel as 32 bits, so a value must be below 2^32 to arrive whole.
    void Count(size_t value) { Word(static_cast<uint32_t>(value)); }
    void Number(float value) { Append(&value, sizeof value); }
    void Text(std::string_view text) {
        Count(text.size());
        Append(text.data(), text.size());
    }
    // No length goes before these bytes: the reader must work it out from earlier fields, as it
    // does for pixels from the width and height.
    void Raw(ByteView bytes) { Append(bytes.data(), bytes.size()); }
    void Place(const Rect& place) {
        for (const float side : {place.x, place.y, place.width, place.height})
            Number(side);
    }
    void Texts(const std::vector<std::string>& texts) {
        Count(texts.size());
        for (const std::string& text : texts)
            Text(text);
    }
    // Cuts off the spare room that doubling left. It must be the last call, since the bytes move
    // out while `m_Used` stays.
    Bytes Take() {
        m_Bytes.resize(m_Used);
        return std::move(m_Bytes);
    }

private:
    /// Copied into room that doubles as it fills: an answer is written a few bytes at a time, 3.6 million times at the
    /// bound of a page's items, and a program built without optimisation took a second for it through the vector's
    /// own insertion.
    void Append(const void* data, size_t size) {
        // An empty view may have a null pointer, which `memcpy` must not be given even for no
        // bytes.
        if (size == 0)
            return;
        // The second size serves a piece larger than the doubled room: with 8 bytes used of 8, a
        // text of 10 needs max(16, 18) = 18.
        if (m_Bytes.size() - m_Used < size)
            m_Bytes.resize(std::max(2 * m_Bytes.size(), m_Used + size));
        std::memcpy(m_Bytes.data() + m_Used, data, size);
        m_Used += size;
    }

    Bytes m_Bytes;
    // Bytes written so far, never more than `m_Bytes.size()`, so the room left cannot wrap below
    // zero.
    size_t m_Used = 0;
};

/// Thrown with the reason why the bytes are refused.
struct Refusal {
    std::string reason;
};

// Takes fields from the front of bytes that it does not own, which must outlive it. Each `what`
// names the field in the refusal thrown when it does not fit.
class Reader {
public:
    explicit Reader(ByteView bytes) : m_Rest(bytes) {}

    // Copied rather than read through a pointer, since texts of any length before it leave the
    // word at any alignment.
    uint32_t Word(std::string_view what) {
        uint32_t value = 0;
        std::memcpy(&value, Take(sizeof value, what).data(), sizeof value);
        return value;
    }
    /// A count of things that take at least `eachAtLeast` bytes each, and no more than `most` of them.
    size_t Count(std::string_view what, size_t most, size_t eachAtLeast) {
        const size_t count = Word(what);
        if (count > most)
            throw Refusal{fmt::format("{} {} are more than the {} allowed", count, what, most)};
        // Dividing avoids a product that could overflow: with 10 bytes left and 4 for each, 2 pass
        // and 3 are refused. Callers size their vectors only after this, so a short message cannot
        // claim a huge allocation. `eachAtLeast` must not be 0.
        if (count > m_Rest.size() / eachAtLeast)
            throw Refusal{fmt::format("{} {} cannot fit in the {} bytes left", count, what, m_Rest.size())};
        return count;
    }
    float Number(std::string_view what, float least, float most) {
        float value = 0;
        std::memcpy(&value, Take(sizeof value, what).data(), sizeof value);
        // NaN is neither below `least` nor above `most`, so the comparisons alone would let it
        // through. Both bounds are themselves allowed.
        if (!std::isfinite(value) || value < least || value > most)
            throw Refusal{fmt::format("{} is {}, outside {} to {}", what, value, least, most)};
        return value;
    }
    std::string Text(std::string_view what) {
        const size_t size = Word(what);
        return std::string(Strings::AsText(Take(size, what)));
    }
    // Gives a view into the message, not a copy: what is to be kept must be copied out.
    ByteView Bytes(size_t size, std::string_view what) { return Take(size, what); }
    Rect Place(std::string_view what) {
        using PageBounds::MAX_COORDINATE;
        Rect place;
        place.x = Number(what, -MAX_COORDINATE, MAX_COORDINATE);
        place.y = Number(what, -MAX_COORDINATE, MAX_COORDINATE);
        place.width = Number(what, 0, MAX_COORDINATE);
        place.height = Number(what, 0, MAX_COORDINATE);
        return place;
    }
    // Even an empty text takes the 4 bytes of its length, which is what bounds the count.
    std::vector<std::string> Texts(std::string_view what, size_t most) {
        std::vector<std::string> texts(Count(what, most, sizeof(uint32_t)));
        for (std::string& text : texts)
            text = Text(what);
        return texts;
    }
    // Called after the last field: bytes left over mean that the two sides disagree on the layout.
    void End() {
        if (!m_Rest.empty())
            throw Refusal{fmt::format("{} bytes follow its end", m_Rest.size())};
    }

private:
    ByteView Take(size_t size, std::string_view what) {
        if (size > m_Rest.size())
            throw Refusal{fmt::format("it ends inside {}", what)};
        const ByteView taken = m_Rest.first(size);
        m_Rest = m_Rest.subspan(size);
        return taken;
    }

    ByteView m_Rest;
};

/// Printable, and short enough for a line of the log, whatever the page process wrote.
std::string Tidy(std::string_view reason) {
    std::string tidy(reason.substr(0, PageBounds::MAX_REASON_BYTES));
    // Compared as unsigned, because where `char` is signed the bytes of letters beyond ASCII are
    // negative and would all become spaces.
    std::ranges::replace_if(
        tidy, [](char c) { return static_cast<unsigned char>(c) < ' ' || c == '\x7f'; }, ' ');
    return tidy;
}

/// A picture's words and pixels; the pixels that all of them take together are counted in `pixelsLeft`.
DecodedPicture ReadPicture(Reader& reader, size_t& pixelsLeft) {
    DecodedPicture picture;
    // The size comes as a float and the cast drops any fraction, 2.5 becoming 2. The least of 1
    // rules out a picture without pixels.
    picture.width = static_cast<int>(reader.Number("a picture's width", 1, Texture::MAX_SIZE));
    picture.height = static_cast<int>(reader.Number("a picture's height", 1, Texture::MAX_SIZE));
    const size_t pixels = static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height);
    // Checked before the subtraction below, which would otherwise wrap `pixelsLeft` round to a
    // huge allowance for the pictures that follow.
    if (pixels > PageBounds::MAX_PICTURE_PIXELS || pixels > pixelsLeft) {
        throw Refusal{fmt::format("a picture of {} x {} passes the pixels that the page's pictures may have",
                                  picture.width, picture.height)};
    }
    pixelsLeft -= pixels;
    const ByteView bytes = reader.Bytes(pixels * RGBA_BYTES, "a picture's pixels");
    picture.pixels.assign(bytes.begin(), bytes.end());
    return picture;
}

PageAnswer::Item ReadItem(Reader& reader, size_t pictureCount) {
    PageAnswer::Item item;
    item.place = reader.Place("an item's place");
    // Values in braces are evaluated from left to right, so the four reads fall in the order red,
    // green, blue, alpha; a plain function call would not promise that.
    item.color = {reader.Number("a colour", 0, 1), reader.Number("a colour", 0, 1), reader.Number("a colour", 0, 1),
                  reader.Number("a colour", 0, 1)};
    const uint32_t flags = reader.Word("an item's flags");
    if ((flags & ~ALL_FLAGS) != 0)
        throw Refusal{fmt::format("an item's flags {:#x} are not all known", flags)};
    item.bold = (flags & BOLD) != 0;
    item.italic = (flags & ITALIC) != 0;
    item.fixedWidth = (flags & FIXED_WIDTH) != 0;
    // Read even when the flag is absent, since the writer always puts a word here; skipping it
    // would shift every later field.
    const uint32_t picture = reader.Word("an item's picture");
    if (flags & HAS_PICTURE) {
        if (picture >= pictureCount)
            throw Refusal{fmt::format("an item shows picture {} of {}", picture, pictureCount)};
        item.picture = picture;
    }
    // Compared before it becomes an int, so that a word past the int's range cannot pass as a negative size.
    const uint32_t fontSize = reader.Word("an item's font size");
    if (fontSize > static_cast<uint32_t>(HtmlPage::MAX_FONT_SIZE))
        throw Refusal{fmt::format("an item's font size {} is more than {}", fontSize, HtmlPage::MAX_FONT_SIZE)};
    item.fontSize = static_cast<int>(fontSize);
    item.text = reader.Text("an item's text");
    // Text needs a font size above 0 and excludes a picture; an item without text may have either
    // or neither.
    if (!item.text.empty() && (item.picture || item.fontSize == 0))
        throw Refusal{"an item with text has a picture or no font size"};
    return item;
}

// Pictures come before items, and targets before link areas, because each later index is checked
// against the number already read.
PageAnswer ReadPage(Reader& reader) {
    using namespace PageBounds;
    PageAnswer page;
    page.height = reader.Number("the page's height", 0, MAX_COORDINATE);
    // The least that each thing takes, so that a count cannot claim more than the bytes hold.
    constexpr size_t PICTURE_BYTES = 2 * sizeof(float) + RGBA_BYTES;
    // Eight floats for place and colour, and four words for flags, picture, font size and text
    // length: 48 bytes, so 480 bytes left admit 10 items at most.
    constexpr size_t ITEM_BYTES = 8 * sizeof(float) + 4 * sizeof(uint32_t);
    constexpr size_t LINK_BYTES = 4 * sizeof(float) + sizeof(uint32_t);

    page.pictures.resize(reader.Count("pictures", MAX_PICTURES, PICTURE_BYTES));
    // One allowance for all the page's pictures, which each `ReadPicture` lessens.
    size_t pixelsLeft = MAX_PAGE_PICTURE_PIXELS;
    for (DecodedPicture& picture : page.pictures)
        picture = ReadPicture(reader, pixelsLeft);
    page.items.resize(reader.Count("items", MAX_ITEMS, ITEM_BYTES));
    for (PageAnswer::Item& item : page.items)
        item = ReadItem(reader, page.pictures.size());

    // Each link's target is written once, and its areas name it.
    const std::vector<std::string> targets = reader.Texts("link targets", MAX_LINK_AREAS);
    page.links.resize(reader.Count("link areas", MAX_LINK_AREAS, LINK_BYTES));
    for (PageLink& link : page.links) {
        link.place = reader.Place("a link's area");
        const uint32_t target = reader.Word("a link's target");
        if (target >= targets.size())
            throw Refusal{fmt::format("a link goes to target {} of {}", target, targets.size())};
        link.target = targets[target];
    }
    page.missingStyleSheets = reader.Texts("missing style sheets", MAX_REFERENCES);
    page.missingPictures = reader.Texts("missing pictures", MAX_REFERENCES);
    page.warnings = reader.Texts("warnings", MAX_REFERENCES);
    // Warnings are made fit for the log here; the references missing above keep their bytes as
    // sent.
    for (std::string& warning : page.warnings)
        warning = Tidy(warning);
    return page;
}

} // namespace

Bytes WritePageRequest(const PageInput& input) {
    Writer writer;
    writer.Word(REQUEST_MARK);
    writer.Text(input.address);
    writer.Text(input.html);
    writer.Number(input.viewSize.x);
    writer.Number(input.viewSize.y);
    // Style sheets, then pictures: nothing in the bytes tells the two lists apart but this order,
    // which `ReadPageRequest` repeats.
    for (const auto* sources : {&input.styleSheets, &input.pictures}) {
        writer.Count(sources->size());
        for (const auto& [reference, body] : *sources) {
            writer.Text(reference);
            writer.Text(body);
        }
    }
    writer.Count(input.toggled.size());
    for (const uint32_t disclosure : input.toggled)
        writer.Word(disclosure);
    return writer.Take();
}

Result<PageInput> ReadPageRequest(ByteView bytes) {
    try {
        if (bytes.size() > PageBounds::MAX_REQUEST_BYTES)
            throw Refusal{fmt::format("{} bytes are more than a request may hold", bytes.size())};
        Reader reader(bytes);
        if (reader.Word("its mark") != REQUEST_MARK)
            throw Refusal{"it is no page's request"};
        PageInput input;
        input.address = reader.Text("the address");
        input.html = reader.Text("the page");
        input.viewSize.x = reader.Number("the view's width", 1, Texture::MAX_SIZE);
        input.viewSize.y = reader.Number("the view's height", 1, Texture::MAX_SIZE);
        for (auto* sources : {&input.styleSheets, &input.pictures}) {
            // No limit of its own: two length words a pair, 8 bytes, bound the count by the bytes
            // left.
            const size_t count = reader.Count("sources", SIZE_MAX, 2 * sizeof(uint32_t));
            for (size_t i = 0; i < count; ++i) {
                // Read in a statement of its own, because an assignment evaluates its right side
                // first and would take the source for the reference. A reference that comes twice
                // keeps its last source.
                std::string reference = reader.Text("a reference");
                (*sources)[reference] = reader.Text("a source");
            }
        }
        const size_t toggled = reader.Count("disclosures toggled", SIZE_MAX, sizeof(uint32_t));
        for (size_t i = 0; i < toggled; ++i)
            input.toggled.insert(reader.Word("a disclosure"));
        reader.End();
        return input;
    } catch (const Refusal& refusal) {
        return Failure{"the page's request is refused: " + refusal.reason};
    }
}

Bytes WritePageAnswer(const Result<PageAnswer>& answer) {
    Writer writer;
    writer.Word(ANSWER_MARK);
    if (!answer) {
        writer.Word(static_cast<uint32_t>(Outcome::REFUSED));
        writer.Text(answer.Error().substr(0, PageBounds::MAX_REASON_BYTES));
        return writer.Take();
    }
    writer.Word(static_cast<uint32_t>(Outcome::PAGE));
    writer.Number(answer->height);
    writer.Count(answer->pictures.size());
    for (const DecodedPicture& picture : answer->pictures) {
        writer.Number(static_cast<float>(picture.width));
        writer.Number(static_cast<float>(picture.height));
        // The pixels must be exactly width x height x 4 bytes, or the reader takes the next field
        // from the wrong place.
        writer.Raw(picture.pixels);
    }
    writer.Count(answer->items.size());
    for (const PageAnswer::Item& item : answer->items) {
        writer.Place(item.place);
        for (const float channel : {item.color.r, item.color.g, item.color.b, item.color.a})
            writer.Number(channel);
        writer.Word((item.bold ? BOLD : 0) | (item.italic ? ITALIC : 0) | (item.picture ? HAS_PICTURE : 0) |
                    (item.fixedWidth ? FIXED_WIDTH : 0));
        // 0 also stands for no picture; `HAS_PICTURE` tells that from the first picture.
        writer.Count(item.picture.value_or(0));
        writer.Count(static_cast<size_t>(item.fontSize));
        writer.Text(item.text);
    }
    std::vector<std::string> targets;
    // The keys view the strings of `answer->links`, which stay put, and not those of `targets`,
    // which may move as it grows.
    std::unordered_map<std::string_view, size_t> targetIndex;
    for (const PageLink& link : answer->links) {
        // The size before the push is the new target's index. Links to a, b and a give the targets
        // a, b and the indices 0, 1, 0.
        if (targetIndex.emplace(link.target, targets.size()).second)
            targets.push_back(link.target);
    }
    writer.Texts(targets);
    writer.Count(answer->links.size());
    for (const PageLink& link : answer->links) {
        writer.Place(link.place);
        writer.Count(targetIndex.at(link.target));
    }
    writer.Texts(answer->missingStyleSheets);
    writer.Texts(answer->missingPictures);
    writer.Texts(answer->warnings);
    return writer.Take();
}

Result<PageAnswer> ReadPageAnswer(ByteView bytes) {
    try {
        if (bytes.size() > PageBounds::MAX_ANSWER_BYTES)
            throw Refusal{fmt::format("{} bytes are more than an answer may hold", bytes.size())};
        Reader reader(bytes);
        if (reader.Word("its mark") != ANSWER_MARK)
            throw Refusal{"it is no page's answer"};
        const uint32_t outcome = reader.Word("its outcome");
        if (outcome == static_cast<uint32_t>(Outcome::REFUSED)) {
            // A refusal that arrives well formed is passed on in its own words; one thrown while
            // reading gets the prefix below, which tells the two apart.
            const std::string reason = Tidy(reader.Text("the reason"));
            reader.End();
            return Failure{reason};
        }
        if (outcome != static_cast<uint32_t>(Outcome::PAGE))
            throw Refusal{fmt::format("its outcome {} is unknown", outcome)};
        PageAnswer page = ReadPage(reader);
        reader.End();
        return page;
    } catch (const Refusal& refusal) {
        return Failure{"the page process's answer is refused: " + refusal.reason};
    }
}
