#!/usr/bin/env bash
# Runs one mode of the store's crash helper in a fresh folder that an
# unprivileged user can reach (the read-only mode drops root), removed after.
# Usage: run.sh HELPER MODE [N]
set -euo pipefail
helper=$1 mode=$2
shift 2
work=$(mktemp -d "${TMPDIR:-/tmp}/plumtuck-store-XXXXXX")
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
if [ $# -gt 0 ]; then
  "$helper" "$mode" "$1" "$work/$mode"
else
  "$helper" "$mode" "$work/$mode"
fi
