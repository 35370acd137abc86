# Cross build of the 32-bit (x86) Windows executable with Debian's MinGW-w64; it runs on every
# Windows from 7 on, 32- or 64-bit.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(TOOLCHAIN_PREFIX i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
