#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop reads from it: the
# desktop entry and the metainfo pass their validators, and one id ties the entry, the
# metainfo and the icon of every size.
set -euo pipefail
build=$1
id=$2
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >"$scratch/install.log"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

entry=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
[[ -f $entry ]] || fail "no desktop entry $entry"
[[ -f $metainfo ]] || fail "no metainfo $metainfo"

desktop-file-validate "$entry" || fail "desktop entry does not validate"
appstreamcli validate --no-net "$metainfo" || fail "metainfo does not validate"
# The tree check also finds the desktop entry the metainfo launches.
appstreamcli validate-tree --no-net "$prefix" || fail "installed tree does not validate"

grep -qx "Icon=$id" "$entry" || fail "desktop entry names another icon"
# KWin lets the program take its screenshots only when the command is its full path.
grep -qx "Exec=$prefix/bin/huesnap" "$entry" || fail "desktop entry runs another program"
grep -q "<id>$id</id>" "$metainfo" || fail "metainfo has another id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "metainfo launches another desktop entry"
grep -q "<icon type=\"stock\">$id</icon>" "$metainfo" || fail "metainfo names another icon"
for size in 16 32 48 64 128 256; do
  [[ -s $prefix/share/icons/hicolor/${size}x$size/apps/$id.png ]] || fail "no ${size}px icon"
done
[[ -x $prefix/bin/huesnap ]] || fail "no huesnap on the PATH of the prefix"
echo "PASS"
