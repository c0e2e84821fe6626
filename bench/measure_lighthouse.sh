#!/usr/bin/env bash
# Lighthouse's default mobile audit (a mid-range phone, 4x slower CPU, a slow 4G network) of the
# browser build as a static host would serve it: build-web/dist through app/web/serve.mjs, with
# its compression and cache headers. Debian's Chromium runs it; Lighthouse downloads no browser.
# Run after bash scripts/web.sh dist (or test); LUMORA_WEB_BUILD names another dist folder:
#   bash bench/measure_lighthouse.sh [REPORT.json]
# Prints the four category scores and every audit that did not pass.
set -euo pipefail
cd "$(dirname "$0")/.."
dist="${LUMORA_WEB_BUILD:-build-web/dist}"
[ -f "$dist/sw.js" ] || { echo "No $dist yet: run bash scripts/web.sh dist" >&2; exit 1; }
(cd bench/web && npm ci --no-audit --no-fund --loglevel=error)
report="${1:-build-web/lighthouse.json}"
port="$(node -e 'const s=require("net").createServer().listen(0,"127.0.0.1",()=>{console.log(s.address().port);s.close()})')"
node app/web/serve.mjs "$dist" "$port" >/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  curl -sf -o /dev/null "http://127.0.0.1:$port/" && break
  sleep 0.1
done
flags="--headless=new"
[ "$(id -u)" = 0 ] && flags="$flags --no-sandbox"
CHROME_PATH="$(command -v chromium)" node bench/web/node_modules/lighthouse/cli/index.js "http://127.0.0.1:$port/" \
  --quiet --output=json --output-path="$report" --chrome-flags="$flags" --max-wait-for-load=60000
node -e '
const r = JSON.parse(require("fs").readFileSync(process.argv[1], "utf8"));
console.log("Lighthouse " + r.lighthouseVersion + ", " + r.fetchTime.slice(0, 10) + ", " + r.configSettings.formFactor);
for (const c of Object.values(r.categories)) console.log(`  ${c.title}: ${Math.round(c.score * 100)}`);
const a = r.audits;
const ms = (id) => a[id] && a[id].numericValue != null ? Math.round(a[id].numericValue) + " ms" : "-";
console.log(`  first contentful paint ${ms("first-contentful-paint")}, largest ${ms("largest-contentful-paint")}, ` +
  `total blocking time ${ms("total-blocking-time")}, interactive ${ms("interactive")}`);
console.log(`  transferred: ${Math.round(a["total-byte-weight"].numericValue / 1024)} KiB`);
for (const [id, audit] of Object.entries(a))
  if (audit.score !== null && audit.score < 0.9 && audit.scoreDisplayMode !== "informative" && audit.scoreDisplayMode !== "manual")
    console.log(`  not passed: ${id} (${audit.score}): ${audit.title}${audit.displayValue ? " - " + audit.displayValue : ""}`);
' "$report"
