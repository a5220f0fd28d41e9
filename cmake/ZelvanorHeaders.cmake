# SPDX-FileCopyrightText: 2026 The Zelvanor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# zelvanor_public_headers(TARGET FOLDER HEADER...)
#
# Every include names its folder from the repository root ("math/Fraction.h"). A target's own
# sources see the whole tree; the targets that link it see only the listed headers, through links
# in a folder of the build tree that holds nothing else, so a private header of one layer is not
# one #include away from another layer.
function(zelvanor_public_headers target folder)
  set(stage ${PROJECT_BINARY_DIR}/include/${target})
  file(MAKE_DIRECTORY ${stage}/${folder})
  foreach(header IN LISTS ARGN)
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${header} ${stage}/${folder}/${header} SYMBOLIC COPY_ON_ERROR)
  endforeach()
  target_sources(${target} PRIVATE ${ARGN})
  target_include_directories(${target} PUBLIC ${stage} PRIVATE ${PROJECT_SOURCE_DIR})
endfunction()
