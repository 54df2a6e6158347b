find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(GAME REQUIRED
    fmt sdl2 glesv2 freetype2 libavformat libavcodec libavutil libswresample pugixml openssl zlib libcurl libcares libpng
    libseccomp icu-uc)
set(GAME_INCLUDES ${GAME_INCLUDE_DIRS})
list(APPEND GAME_LIBRARIES litehtml gumbo Threads::Threads)

pkg_check_modules(PACK REQUIRED yaml-cpp librsvg-2.0)
set(PACK_INCLUDES ${PACK_INCLUDE_DIRS})
