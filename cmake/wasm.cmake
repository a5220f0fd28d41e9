# SPDX-FileCopyrightText: 2026 The Zelvanor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# WebAssembly with Debian's Emscripten, through the EMSDK folder that scripts/web/qt-wasm.sh makes
# (the same layout as an emsdk installation). Programs end as a native one does, with their exit
# status, and the tests and zelvanor-cli run under node with the machine's files and streams.
if(NOT DEFINED ENV{EMSDK})
  message(FATAL_ERROR "EMSDK is not set: the wasm preset sets it from ZELVANOR_QT_WASM_PREFIX")
endif()
include($ENV{EMSDK}/upstream/emscripten/cmake/Modules/Platform/Emscripten.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tests/runners/node-run.sh)
