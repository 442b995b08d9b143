#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix, checks the installed files, validates the desktop entry
# and the metainfo (where the validators are installed), and starts the installed arabtool with an
# empty home folder: it must create the per-user settings from the template and find the data.
#   tests/InstallTest.sh BUILD_DIR
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" > /dev/null

id=ba.orvan.Arab
expected=(
  bin/Arab bin/arabtool
  share/arab/alphabet.ini share/arab/ArabFont.ini share/arab/fonts/OrvanArabic.ttf share/arab/fonts/OFL.txt
  share/arab/dictionary.txt share/arab/conjugation.ini share/arab/ReadMe.txt share/arab/help/Arab-help.html
  share/arab/Arab.ini.template share/arab/LICENSE-data.txt
  share/arab/sounds/zvona/start.wav share/arab/sounds/drvo/exit.wav share/arab/sounds/ptice/searchok.wav
  share/applications/$id.desktop share/metainfo/$id.metainfo.xml
  share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/256x256/apps/$id.png
  share/man/man1/arabtool.1 share/doc/arab/copyright share/doc/arab/LICENSE
)
status=0
for file in "${expected[@]}"; do
  [ -s "$prefix/$file" ] || { echo "not installed: $file"; status=1; }
done
[ ! -e "$prefix/share/arab/sounds/README.md" ] || { echo "installed the sounds' README"; status=1; }

# The help and every picture it shows, and the desktop entry's help action names the installed help.
help=$prefix/share/arab/help/Arab-help.html
for picture in $(grep -o '<img [^>]*src="[^"]*"' "$help" | sed 's/.*src="//; s/"$//'); do
  [ -s "$prefix/share/arab/help/$picture" ] || { echo "the help shows a missing picture: $picture"; status=1; }
done
grep -qx "Exec=xdg-open $help" "$prefix/share/applications/$id.desktop" ||
  { echo "the desktop entry's help action does not open $help"; status=1; }

if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$prefix/share/applications/$id.desktop" || status=1
else
  echo "desktop-file-validate is not installed: desktop entry not validated"
fi
if command -v appstreamcli > /dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || status=1
else
  echo "appstreamcli is not installed: metainfo not validated"
fi

# The installed arabtool has no settings beside it: it makes ~/.config/Arab/Arab.ini from the template,
# pointing at the installed data, and uses it.
home=$scratch/home
mkdir -p "$home"
out=$(env -u XDG_CONFIG_HOME HOME="$home" "$prefix/bin/arabtool" check "$prefix/share/arab/dictionary.txt")
grep -q '^stems: [1-9]' <<< "$out" || { echo "installed arabtool check failed: $out"; status=1; }
settings=$home/.config/Arab/Arab.ini
if [ -f "$settings" ]; then
  grep -qx "DictionaryFile=$prefix/share/arab/dictionary.txt" "$settings" ||
    { echo "per-user settings do not name the installed dictionary:"; head -8 "$settings"; status=1; }
  ! grep -q '%ARAB_DATA%' "$settings" || { echo "placeholder left in the per-user settings"; status=1; }
  grep -qx "HelpFile=$help" "$settings" ||
    { echo "per-user settings do not name the installed help"; status=1; }
  env -u XDG_CONFIG_HOME HOME="$home" "$prefix/bin/arabtool" unicode vPcPbP | grep -qx 'كَتَبَ' ||
    { echo "installed arabtool does not read its alphabet"; status=1; }
else
  echo "no per-user settings file created at $settings"
  status=1
fi
# An XDG_CONFIG_HOME takes the place of ~/.config.
env XDG_CONFIG_HOME="$scratch/config" HOME="$home" "$prefix/bin/arabtool" unicode vPcPbP > /dev/null
[ -f "$scratch/config/Arab/Arab.ini" ] || { echo "XDG_CONFIG_HOME not used"; status=1; }
exit $status
