#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelvanor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Windows Installer package for school computers, whose IT installs programs by software
# distribution, from a build of the mingw64-window preset, in that build folder, and prints its
# path. It holds what the zip holds (scripts/windows/windows-zip.sh) and installs it for every user
# of the machine into Program Files\Zelvanor, with a Start menu entry with the icon and an entry
# among the installed programs (version, publisher, icon); uninstalling removes all of it. A later
# version replaces an earlier one. Made with wixl (Debian's wixl, of msitools).
# Usage: scripts/windows/windows-msi.sh [BUILD_DIR]   (default build-mingw64-window)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build-mingw64-window}")
cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
[[ -f $build/CMakeCache.txt ]] || { echo "windows-msi: $build is not a build folder" >&2; exit 1; }
command -v wixl >/dev/null || { echo "windows-msi: wixl is missing: scripts/install-deps.sh windows installs it" >&2; exit 1; }
version=$(cache_value CMAKE_PROJECT_VERSION)
qt_dir=$(cache_value Qt6_DIR)
[[ -n $qt_dir ]] || { echo "windows-msi: $build was not built against Qt" >&2; exit 1; }
notices=$(realpath "$qt_dir/../../..")/notices
for file in "$build/app/zelvanor.exe" "$build/app/zelvanor-cli.exe" "$notices"; do
  [[ -e $file ]] || { echo "windows-msi: $file is missing" >&2; exit 1; }
done

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
# wixl takes the files' paths relative to the folder it runs in, the stage.
files=$stage/Zelvanor
mkdir -p "$files/Lizenzen"
cp app/windows/zelvanor.ico "$stage/zelvanor.ico"
for program in zelvanor zelvanor-cli; do
  x86_64-w64-mingw32-strip -o "$files/$program.exe" "$build/app/$program.exe"
done
crlf() { sed 's/$/\r/' "$1" >"$2"; }
# The README is the zip's, but for how to start and remove the program; the question Windows asks
# of a program from the internet is asked of the package, when it is installed.
{
  printf '\xef\xbb\xbf'
  sed -e "s/@VERSION@/$version/" \
    -e '/^Entpacken Sie die ZIP-Datei/,/^Installation ist nicht nötig;/c\
Zelvanor steht im Startmenü. Entfernt wird es unter Einstellungen, Apps\
(oder Systemsteuerung, Programme und Features) wie jedes andere Programm.' \
    -e '/^Windows fragt beim ersten Start/,/^"Trotzdem ausführen"/{N;d}' \
    app/windows/LIESMICH.txt
} | sed 's/$/\r/' >"$files/LIESMICH.txt"
crlf COPYING "$files/COPYING.txt"
crlf LICENSES/GPL-3.0-or-later.txt "$files/Lizenzen/Zelvanor-GPL-3.0-or-later.txt"
for notice in "$notices"/*; do
  crlf "$notice" "$files/Lizenzen/${notice##*/}"
done

# component ID PATH: a component of one file, which is its key path; the ID names it in the
# installer's tables, so it is made of the file's name.
component() {
  local id=$1 path=$2
  printf '          <Component Id="%s" Guid="*" Win64="yes">\n' "$id"
  printf '            <File Id="%s" Source="%s" KeyPath="yes"/>\n' "$id" "${path#"$stage"/}"
  printf '          </Component>\n'
}
# An installer's identifier: letters, digits, dots and underscores, and a letter first.
identifier() { printf 'f_%s' "$1" | tr -c 'A-Za-z0-9_.' '_'; }

license_components=""
license_refs=""
for notice in "$files"/Lizenzen/*; do
  id=$(identifier "${notice##*/}")
  license_components+=$(component "$id" "$notice")$'\n'
  license_refs+="      <ComponentRef Id=\"$id\"/>"$'\n'
done

# The upgrade code names Zelvanor for Windows for good: every version carries it, so that a newer
# one finds and replaces an older one. The product code is new with every package.
upgrade_code=6E0D7C64-3F0B-4F43-9C5A-2B8E1E4A5D70
cat >"$stage/zelvanor.wxs" <<EOF
<?xml version="1.0" encoding="utf-8"?>
<Wix xmlns="http://schemas.microsoft.com/wix/2006/wi">
  <Product Id="*" Name="Zelvanor" Language="1031" Codepage="1252" Version="$version"
           Manufacturer="Zelvanor-Entwickler" UpgradeCode="$upgrade_code">
    <Package InstallerVersion="500" Compressed="yes" InstallScope="perMachine"
             Description="Zelvanor $version" Comments="Das exakte Polynom hinter einer Zahlenfolge"
             Manufacturer="Zelvanor-Entwickler" Languages="1031" SummaryCodepage="1252"/>
    <Media Id="1" Cabinet="zelvanor.cab" EmbedCab="yes"/>
    <MajorUpgrade DowngradeErrorMessage="Eine neuere Version von Zelvanor ist schon installiert."/>
    <Icon Id="zelvanor.ico" SourceFile="zelvanor.ico"/>
    <Property Id="ARPPRODUCTICON" Value="zelvanor.ico"/>
    <Property Id="ARPNOMODIFY" Value="1"/>
    <Directory Id="TARGETDIR" Name="SourceDir">
      <Directory Id="ProgramFiles64Folder">
        <Directory Id="INSTALLDIR" Name="Zelvanor">
$(component zelvanor.exe "$files/zelvanor.exe")
$(component zelvanor_cli.exe "$files/zelvanor-cli.exe")
$(component LIESMICH.txt "$files/LIESMICH.txt")
$(component COPYING.txt "$files/COPYING.txt")
          <Directory Id="Lizenzen" Name="Lizenzen">
$(component Zelvanor_GPL.txt "$files/Lizenzen/Zelvanor-GPL-3.0-or-later.txt")
$license_components
          </Directory>
        </Directory>
      </Directory>
      <Directory Id="ProgramMenuFolder">
        <Component Id="StartMenuEntry" Guid="*" Win64="yes">
          <Shortcut Id="ZelvanorShortcut" Name="Zelvanor" Description="Das exakte Polynom hinter einer Zahlenfolge"
                    Target="[INSTALLDIR]zelvanor.exe" WorkingDirectory="INSTALLDIR" Icon="zelvanor.ico"/>
          <RegistryValue Root="HKLM" Key="Software\\Zelvanor" Name="StartMenuEntry" Type="integer" Value="1"
                         KeyPath="yes"/>
        </Component>
      </Directory>
    </Directory>
    <Feature Id="Zelvanor" Title="Zelvanor" Level="1">
      <ComponentRef Id="zelvanor.exe"/>
      <ComponentRef Id="zelvanor_cli.exe"/>
      <ComponentRef Id="LIESMICH.txt"/>
      <ComponentRef Id="COPYING.txt"/>
      <ComponentRef Id="Zelvanor_GPL.txt"/>
$license_refs      <ComponentRef Id="StartMenuEntry"/>
    </Feature>
  </Product>
</Wix>
EOF
msi=$build/zelvanor-$version-windows-x86_64.msi
rm -f "$msi"
(cd "$stage" && wixl --arch x64 -o "$msi" zelvanor.wxs) >&2
echo "$msi"
