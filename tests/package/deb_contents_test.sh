#!/usr/bin/env bash
# Checks the Debian package: lintian finds no error and no warning; its name, version, section
# and maintainer, the libraries it depends on, and that the program, desktop entry, icon,
# AppStream metadata, level files' type, manual page, copyright and changelog are there and
# valid. Given a build folder in place of a package, it packages that build first.
# Usage: deb_contents_test.sh VERSION PACKAGE.deb|BUILD_FOLDER
set -euo pipefail
version=$1
source_root=$(cd "$(dirname "$0")/../.." && pwd)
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
[ "$(field Section)" = devel ] || fail "Section is '$(field Section)', not devel"
# Found by dpkg-shlibdeps from the program itself, not written by hand.
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 zlib1g; do
  [[ ",$(field Depends | tr -d ' ')," =~ ,"$library"\( ]] ||
    fail "Depends lacks $library: $(field Depends)"
done

root=$work/root
dpkg-deb --extract "$deb" "$root"
docs=$root/usr/share/doc/quandrel-level-builder
program=$root/usr/bin/quandrel-level-builder
[ -x "$program" ] || fail "The program is missing from /usr/bin"
[ "$(head -c 4 "$program" | od -An -c | tr -d ' ')" = 177ELF ] || fail "The program is no ELF file"

entry=$root/usr/share/applications/quandrel-level-builder.desktop
[ -f "$entry" ] || fail "The desktop entry is missing"
desktop-file-validate "$entry" || fail "The desktop entry is not valid"
key() {
  sed -n "s/^$1=//p" "$entry"
}
[ "$(key Exec)" = "quandrel-level-builder %f" ] ||
  fail "The desktop entry runs '$(key Exec)', not the program on the file opened"
icon=$root/usr/share/icons/hicolor/scalable/apps/$(key Icon).svg
[ -f "$icon" ] || fail "The desktop entry's icon '$(key Icon)' is not in the hicolor theme"
rsvg-convert --width 64 --height 64 "$icon" >"$work/icon.png" || fail "The icon does not render"

metadata=$root/usr/share/metainfo/org.quandrel.LevelBuilder.metainfo.xml
[ -f "$metadata" ] || fail "The AppStream metadata is missing"
appstreamcli validate --no-net "$metadata" || fail "The AppStream metadata is not valid"
launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metadata")
[ -f "$root/usr/share/applications/$launchable" ] ||
  fail "The metadata launches '$launchable', which the package does not hold"

# The maintainer's address is in the domain the AppStream id names (org.quandrel.* is quandrel.org).
id=$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$metadata")
domain=$(echo "$id" | awk -F. '{ print $2 "." $1 }')
maintainer='^[^<>]+ <[^<>@ ]+@'${domain//./\\.}'>$'
[[ $(field Maintainer) =~ $maintainer ]] ||
  fail "The maintainer '$(field Maintainer)' is not 'Name <address@$domain>'"

# The level files' type: the shared MIME database made from the package's own declaration gives
# *.qdl the type the desktop entry opens, with a description.
type=application/x-quandrel-levels
[ "$(key MimeType)" = "$type;" ] || fail "The desktop entry opens '$(key MimeType)', not $type"
mime=$work/mime
mkdir -p "$mime/packages"
cp "$root/usr/share/mime/packages/quandrel-level-builder.xml" "$mime/packages" ||
  fail "The package declares no MIME type in /usr/share/mime/packages"
# It ends with 0 even on a broken file, saying so; in its search path it says nothing else.
if ! XDG_DATA_DIRS=$work update-mime-database "$mime" >"$work/mime.log" 2>&1 ||
  [ -s "$work/mime.log" ]; then
  fail "The MIME type declaration is not valid: $(cat "$work/mime.log")"
fi
grep -qx "50:$type:\*\.qdl" "$mime/globs2" || fail "*.qdl is not of type $type: $(cat "$mime/globs2")"
grep -q '<comment>[^<]' "$mime/$type.xml" || fail "The type $type has no description"

# The manual page is the program's own help, of this version.
manual=$root/usr/share/man/man1/quandrel-level-builder.1.gz
[ -f "$manual" ] || fail "The manual page is missing"
MANWIDTH=80 man -l "$manual" >"$work/manual.txt" 2>"$work/man.log" || fail "man fails: $(cat "$work/man.log")"
[ ! -s "$work/man.log" ] || fail "man warns: $(cat "$work/man.log")"
for part in "quandrel-level-builder - level editor" "quandrel-level-builder [options] [PATH]" \
  --version "quandrel-level-builder $version"; do
  grep -qF -- "$part" "$work/manual.txt" || fail "The manual page lacks '$part': $(cat "$work/manual.txt")"
done

# The copyright file is machine-readable and holds the project's licence word for word.
copyright=$docs/copyright
[ "$(head -n 1 "$copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
  fail "The copyright file is not in the machine-readable format"
sed -n '/^ / { s/^ //; s/^\.$//; p }' "$copyright" >"$work/licence"
diff <(sed -n '/^Permission/,$p' "$source_root/LICENSE") "$work/licence" >&2 ||
  fail "The copyright file's licence differs from LICENSE"

# A native package's changelog, whose latest entry is this version.
zcat "$docs/changelog.gz" >"$work/changelog" || fail "No changelog.gz in $docs"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$version" ] ||
  fail "The changelog's latest entry is not version $version"

lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$work/lintian.txt" 2>&1 ||
  fail "lintian finds errors or warnings: $(grep -v '^running with root' "$work/lintian.txt")"

echo "$(basename "$deb"): version $version, program, desktop entry, icon, metadata, level file" \
  "type, manual page, copyright and changelog are valid, and lintian is clean"
