#!/usr/bin/env bash
# Checks the Debian package: its name and version, the libraries it depends on, and that the
# program, desktop entry, icon and AppStream metadata are there and valid. Given a build folder
# in place of a package, it packages that build first.
# Usage: deb_contents_test.sh VERSION PACKAGE.deb|BUILD_FOLDER
set -euo pipefail
version=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "$*" >&2
  exit 1
}

if [ -d "$2" ]; then
  (cd "$2" && cpack -G DEB -B "$work/package") >"$work/cpack.log" 2>&1 ||
    fail "cpack failed: $(cat "$work/cpack.log")"
  deb=$(find "$work/package" -maxdepth 1 -name '*.deb')
else
  deb=$2
fi
[ -f "$deb" ] || fail "No package at '$deb'"

field() {
  dpkg-deb --field "$deb" "$1"
}
[ "$(field Package)" = quandrel-level-builder ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[[ $(field Maintainer) =~ [^[:space:]] ]] || fail "The package names no maintainer"
# Found by dpkg-shlibdeps from the program itself, not written by hand.
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
  [[ ",$(field Depends | tr -d ' ')," =~ ,"$library"\( ]] ||
    fail "Depends lacks $library: $(field Depends)"
done

root=$work/root
dpkg-deb --extract "$deb" "$root"
program=$root/usr/bin/quandrel-level-builder
[ -x "$program" ] || fail "The program is missing from /usr/bin"
[ "$(head -c 4 "$program" | od -An -c | tr -d ' ')" = 177ELF ] || fail "The program is no ELF file"

entry=$root/usr/share/applications/quandrel-level-builder.desktop
[ -f "$entry" ] || fail "The desktop entry is missing"
desktop-file-validate "$entry" || fail "The desktop entry is not valid"
key() {
  sed -n "s/^$1=//p" "$entry"
}
[ -x "$root/usr/bin/$(key Exec)" ] || fail "The desktop entry starts '$(key Exec)', which is not in /usr/bin"
icon=$root/usr/share/icons/hicolor/scalable/apps/$(key Icon).svg
[ -f "$icon" ] || fail "The desktop entry's icon '$(key Icon)' is not in the hicolor theme"
rsvg-convert --width 64 --height 64 "$icon" >"$work/icon.png" || fail "The icon does not render"

metadata=$root/usr/share/metainfo/org.quandrel.LevelBuilder.metainfo.xml
[ -f "$metadata" ] || fail "The AppStream metadata is missing"
appstreamcli validate --no-net "$metadata" || fail "The AppStream metadata is not valid"
launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metadata")
[ -f "$root/usr/share/applications/$launchable" ] ||
  fail "The metadata launches '$launchable', which the package does not hold"

echo "$(basename "$deb"): version $version, program, desktop entry, icon and metadata are valid"
