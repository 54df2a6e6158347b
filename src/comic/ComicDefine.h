#pragma once

namespace ComicDefine {

inline constexpr const char* COMIC_RESOURCE_PATH_BASE = "comic/resource/";

} // namespace ComicDefine
