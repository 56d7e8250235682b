#!/usr/bin/env bash
# What scripts/lib/packages.sh tells a user who is not root of the packages that are missing:
# the lines to run, with sudo and as root, which update the package lists first and install
# no recommended packages, as the root path itself does; and it stops.
set -euo pipefail
cd "$(dirname "$0")/../.."
fail() { echo "FAIL: $*" >&2; exit 1; }
source scripts/lib/packages.sh

id() { echo 1000; } # not root
missing=pairfield-no-such-package
status=0
told=$( (ensure_packages bash "$missing") 2>&1) || status=$?
[ "$status" = 1 ] || fail "exit status $status"
expected="Missing Debian packages. Install them with:
  sudo apt-get update && sudo apt-get install -y --no-install-recommends $missing
or, as root (su -):
  apt-get update && apt-get install -y --no-install-recommends $missing"
[ "$told" = "$expected" ] || fail "it says: $told"
# Nothing is missing: nothing said, nothing stopped.
[ -z "$(ensure_packages bash 2>&1)" ] || fail "it speaks of installed packages"
echo "install line: passed"
