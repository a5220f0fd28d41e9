# SPDX-FileCopyrightText: 2026 The Zelvanor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Finds FLINT, which ships no CMake or pkg-config file on Debian, and defines FLINT::FLINT.
find_path(FLINT_INCLUDE_DIR flint/fmpq_poly.h)
find_library(FLINT_LIBRARY flint)
include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(FLINT REQUIRED_VARS FLINT_LIBRARY FLINT_INCLUDE_DIR)
if(FLINT_FOUND AND NOT TARGET FLINT::FLINT)
  add_library(FLINT::FLINT UNKNOWN IMPORTED)
  set_target_properties(FLINT::FLINT PROPERTIES IMPORTED_LOCATION ${FLINT_LIBRARY}
                                                INTERFACE_INCLUDE_DIRECTORIES ${FLINT_INCLUDE_DIR})
endif()
