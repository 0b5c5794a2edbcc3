#!/usr/bin/env bash
# The browser tests: the site in build-web/site (./scripts/web) in Debian's chromium, against the
# native batch tool in build/. playwright-core and axe-core come from the lock file; no browser is
# downloaded. Screenshots go to build-web/screenshots.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
cd "$root"
if [ ! -d tests/web/node_modules/playwright-core ] || [ ! -d tests/web/node_modules/axe-core ]; then
  (cd tests/web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
fi
export HXR4C_SITE="$root/build-web/site" HXR4C_TOOL="$root/build/src/cli/hxr4c"
export HXR4C_SCREENSHOTS="$root/build-web/screenshots"
for needed in "$HXR4C_SITE/index.html" "$HXR4C_TOOL" /usr/bin/chromium; do
  [ -e "$needed" ] || { echo "tests/web: $needed is missing" >&2; exit 1; }
done
exec node --test --test-concurrency=1 "$@" tests/web/page.test.mjs
