#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelvanor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the .deb from a configured and built tree, unpacks it into a scratch folder and checks
# that it holds both programs and the desktop files, that the command-line tool computes, and that
# the window program starts (on the offscreen platform) and keeps running until stopped.
set -euo pipefail
build=${1:?usage: check-package.sh BUILD_DIR}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

(cd "$build" && cpack -G DEB -B "$scratch/out" >/dev/null)
deb=$(ls "$scratch"/out/zelvanor_*.deb)
# Errors and warnings fail; info tags are listed but pass.
lintian --fail-on error,warning --display-info "$deb"
dpkg-deb -x "$deb" "$scratch/unpacked"
for file in usr/bin/zelvanor usr/bin/zelvanor-cli \
            usr/share/applications/org.zelvanor.zelvanor.desktop \
            usr/share/metainfo/org.zelvanor.zelvanor.metainfo.xml \
            usr/share/icons/hicolor/scalable/apps/org.zelvanor.zelvanor.svg \
            usr/share/man/man1/zelvanor.1.gz usr/share/man/man1/zelvanor-cli.1.gz \
            usr/share/man/de/man1/zelvanor.1.gz usr/share/man/de/man1/zelvanor-cli.1.gz \
            usr/share/doc/zelvanor/copyright usr/share/doc/zelvanor/changelog.gz; do
  [[ -e "$scratch/unpacked/$file" ]] || { echo "missing from the package: $file" >&2; exit 1; }
done
depends=$(dpkg-deb -f "$deb" Depends)
for runtime in libqt6widgets6 libqt6printsupport6 libqt6svg6 qt6-qpa-plugins qt6-translations-l10n; do
  [[ "$depends" == *"$runtime"* ]] || { echo "package does not depend on $runtime: $depends" >&2; exit 1; }
done
# The graph is painted by the program itself.
[[ "$depends" != *libqt6charts6* ]] || { echo "package still depends on Qt Charts: $depends" >&2; exit 1; }
recommends=$(dpkg-deb -f "$deb" Recommends)
[[ "$recommends" == *qt6-wayland* ]] || { echo "package does not recommend qt6-wayland: $recommends" >&2; exit 1; }

"$scratch/unpacked/usr/bin/zelvanor-cli" 1 4 9 16 25 36 49 64 | grep -qx 'F(X) = +1\*X^2'
# man -L de finds the German pages beside the English ones.
for page in zelvanor zelvanor-cli; do
  german=$(MANPATH=$scratch/unpacked/usr/share/man MANWIDTH=80 man -L de "$page" 2>&1)
  [[ $german == *BESCHREIBUNG* ]] || { echo "man -L de $page does not show the German page: $german" >&2; exit 1; }
  english=$(MANPATH=$scratch/unpacked/usr/share/man MANWIDTH=80 LANGUAGE='' LC_ALL=C.UTF-8 man "$page" 2>&1)
  [[ $english == *DESCRIPTION* ]] || { echo "man $page does not show the English page: $english" >&2; exit 1; }
done

status=0
XDG_RUNTIME_DIR=$scratch QT_QPA_PLATFORM=offscreen timeout 3 "$scratch/unpacked/usr/bin/zelvanor" || status=$?
[[ $status -eq 124 ]] || { echo "zelvanor exited with status $status instead of running" >&2; exit 1; }
echo "package ok: $(basename "$deb")"
