#!/usr/bin/env bash
# Installs the pinned readers (package-lock.json) into a folder of the build tree, once per
# lock file: `npm ci`, from npm's own cache when it has them.
# Usage: install-readers.sh FOLDER
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
folder="${1:?usage: install-readers.sh FOLDER}"
mkdir -p "$folder"
if cmp -s "$here/package-lock.json" "$folder/node_modules/.installed-from-lock"; then
  exit 0
fi
cp "$here/package.json" "$here/package-lock.json" "$folder/"
cd "$folder"
npm ci --prefer-offline --no-audit --no-fund --ignore-scripts
cp package-lock.json node_modules/.installed-from-lock
