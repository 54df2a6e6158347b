#pragma once

#include "platform/web/PageJob.h"

/// The bounds of what passes between the game and its page process. The page process keeps inside them, refusing a
/// page that would not; the game refuses an answer that passes any of them.
namespace PageBounds {

/// The largest picture that a page of the content or of the tests shows is a token of 96 x 96. A picture as wide
/// as the screen at twice its size is 2668 x 1500, some 4 million pixels: one may have as many as a picture of
/// 2048 x 2048, and a page half as many again (24 MiB once decoded).
constexpr size_t MAX_PICTURE_PIXELS = size_t{2048} * 2048;
constexpr size_t MAX_PAGE_PICTURE_PIXELS = MAX_PICTURE_PIXELS * 3 / 2;
/// As many as the pane downloads for one page.
constexpr size_t MAX_PICTURES = 64;
/// A page of 30,000 paragraphs, each a coloured box and a run of text or two, has about 100,000.
constexpr size_t MAX_ITEMS = 262144;
constexpr size_t MAX_LINK_AREAS = 65536;
/// Of the references missing and of the warnings, each; those past it are left out.
constexpr size_t MAX_REFERENCES = 256;
/// Floats count every whole pixel exactly up to here.
constexpr float MAX_COORDINATE = 16777216;
constexpr size_t MAX_REQUEST_BYTES = size_t{64} << 20;
constexpr size_t MAX_ANSWER_BYTES = size_t{48} << 20;
constexpr size_t MAX_REASON_BYTES = 1024;

} // namespace PageBounds

/// A picture as the page process decoded it: RGBA, with rows from the bottom up as a texture's.
struct DecodedPicture {
    int width = 0;
    int height = 0;
    Bytes pixels;
};

/// What the page process sends back for a page that it laid out.
struct PageAnswer {
    /// Its picture is an index into `pictures`.
    using Item = PageItem;

    float height = 0;
    std::vector<Item> items;
    std::vector<DecodedPicture> pictures;
    std::vector<PageLink> links;
    std::vector<std::string> missingStyleSheets, missingPictures, warnings;
};

Bytes WritePageRequest(const PageInput& input);
Result<PageInput> ReadPageRequest(ByteView bytes);
/// The page, or why it cannot load.
Bytes WritePageAnswer(const Result<PageAnswer>& answer);
/// Reads what the page process sent back as outside input: every count, size and place is checked against the bounds,
/// and a refusal says which failed. The process's own refusal comes back as a failure with its reason.
Result<PageAnswer> ReadPageAnswer(ByteView bytes);
