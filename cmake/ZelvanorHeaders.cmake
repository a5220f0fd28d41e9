# SPDX-FileCopyrightText: 2026 The Zelvanor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# zelvanor_headers(TARGET FOLDER PUBLIC HEADER... [PRIVATE HEADER...])
#
# Every include names its folder from the repository root ("math/Fraction.h"). A library's own
# sources see its public and private headers; the targets that link it see only the public ones.
# Both come through links in folders of the build tree that hold nothing else, so no source of
# one layer is one #include away from another layer's private header. A target whose sources lie
# in several folders names the headers of each from that folder's list.
function(zelvanor_headers target folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "PUBLIC;PRIVATE")
  set(public_stage ${PROJECT_BINARY_DIR}/include/${target})
  set(own_stage ${PROJECT_BINARY_DIR}/include-own/${target})
  file(MAKE_DIRECTORY ${public_stage}/${folder} ${own_stage}/${folder})
  # A header may lie in a subfolder of FOLDER ("main/TZelvanor2.h"), which its links keep.
  foreach(header IN LISTS arg_PUBLIC arg_PRIVATE)
    get_filename_component(subfolder ${header} DIRECTORY)
    file(MAKE_DIRECTORY ${public_stage}/${folder}/${subfolder} ${own_stage}/${folder}/${subfolder})
  endforeach()
  foreach(header IN LISTS arg_PUBLIC)
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${header} ${public_stage}/${folder}/${header} SYMBOLIC COPY_ON_ERROR)
  endforeach()
  foreach(header IN LISTS arg_PUBLIC arg_PRIVATE)
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${header} ${own_stage}/${folder}/${header} SYMBOLIC COPY_ON_ERROR)
  endforeach()
  target_sources(${target} PRIVATE ${arg_PUBLIC} ${arg_PRIVATE})
  target_include_directories(${target} PUBLIC ${public_stage} PRIVATE ${own_stage})
endfunction()
