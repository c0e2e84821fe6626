#!/usr/bin/env bash
# Refreshes the profanity lists kept in content/wordscreen/ from the npm registry.
# The game, the level generator and the content check read only the kept copy, so nothing
# needs the network at build or test time. Regenerate the levels afterwards (build/levelgen)
# and run the tests: a newly listed word in the shipped levels fails them.
#
#   bash scripts/refresh-wordlists.sh          # the latest published versions
#   bash scripts/refresh-wordlists.sh 2.2.0 1.0.0   # cuss and badwords-list at these versions
#
# Needs npm (Debian package npm). The packages are only downloaded and read as text: none of
# their code is run, and `npm pack` runs no install scripts.
set -euo pipefail
cd "$(dirname "$0")/.."
out=content/wordscreen
cuss_version="${1:-latest}"
badwords_version="${2:-latest}"

if ! command -v npm >/dev/null || ! command -v node >/dev/null; then
    echo "refresh-wordlists: needs npm and node; install them with: apt-get install npm" >&2
    exit 1
fi

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# npm pack --json says which version it fetched and the tarball's integrity.
(cd "$tmp" && npm pack --json --silent "cuss@$cuss_version" "badwords-list@$badwords_version") >"$tmp/packed.json"
for name in cuss badwords-list; do
    tarball="$(node -e '
        const packed = JSON.parse(require("fs").readFileSync(process.argv[1], "utf8"));
        const p = packed.find((x) => x.name === process.argv[2]);
        if (!p) process.exit(1);
        console.log(p.filename);' "$tmp/packed.json" "$name")"
    mkdir -p "$tmp/$name"
    tar -xzf "$tmp/$tarball" -C "$tmp/$name" --no-same-owner --no-same-permissions
done

mkdir -p "$tmp/new"
# Reads each package's data file as text and writes the kept format: one entry a line, lower
# case, sorted, with a tab and the rating where the list gives one. Refuses a file whose shape
# it does not recognise, so a changed package never slips through half read.
node - "$tmp" <<'EOF'
const fs = require("fs");
const path = require("path");
const tmp = process.argv[2];
const packed = JSON.parse(fs.readFileSync(path.join(tmp, "packed.json"), "utf8"));
const info = (name) => packed.find((x) => x.name === name);
const fail = (message) => { console.error("refresh-wordlists: " + message); process.exit(1); };

function header(name, lines) {
  const p = info(name);
  return [
    `# ${name} ${p.version} from the npm registry (MIT licence: ${name}.LICENSE).`,
    `# Tarball integrity ${p.integrity}`,
    "# Written by scripts/refresh-wordlists.sh; change nothing here by hand.",
    ...lines,
  ].join("\n") + "\n";
}

function clean(entry, where) {
  const word = entry.trim().toLowerCase();
  if (word === "" || word.startsWith("#") || /[\t\n\r]/.test(word)) fail(`odd entry ${JSON.stringify(entry)} in ${where}`);
  return word;
}

// cuss: index.js holds one object literal, `  word: 2,` or `  'two words': 1,` a line.
{
  const file = path.join(tmp, "cuss", "package", "index.js");
  const text = fs.readFileSync(file, "utf8");
  const body = text.match(/export const cuss = \{\n([\s\S]*?)\n\}/);
  if (!body) fail("cuss/index.js no longer holds `export const cuss = {...}`");
  const ratings = new Map();
  for (const line of body[1].split("\n")) {
    const m = line.match(/^\s*(?:'([^'\\]*)'|"([^"\\]*)"|([A-Za-z0-9_$]+)):\s*([012]),?\s*$/);
    if (!m) fail(`cuss/index.js: unexpected line ${JSON.stringify(line)}`);
    const word = clean(m[1] ?? m[2] ?? m[3], "cuss");
    ratings.set(word, Math.max(ratings.get(word) ?? 0, Number(m[4])));
  }
  if (ratings.size < 100) fail(`cuss holds only ${ratings.size} entries`);
  const rows = [...ratings.keys()].sort().map((w) => `${w}\t${ratings.get(w)}`);
  fs.writeFileSync(path.join(tmp, "new", "cuss.words"), header("cuss", [
    "# One entry a line: the entry, a tab, and how sure the list is that it is profane",
    "# (0 maybe, 1 likely, 2 sure).",
  ]) + rows.join("\n") + "\n");
  fs.copyFileSync(path.join(tmp, "cuss", "package", "license"), path.join(tmp, "new", "cuss.LICENSE"));
}

// badwords-list: lib/array.js is `module.exports = [ ...JSON strings... ];`.
{
  const file = path.join(tmp, "badwords-list", "package", "lib", "array.js");
  const text = fs.readFileSync(file, "utf8").trim();
  const m = text.match(/^module\.exports\s*=\s*(\[[\s\S]*\]);?$/);
  if (!m) fail("badwords-list/lib/array.js no longer holds `module.exports = [...]`");
  let list;
  try { list = JSON.parse(m[1]); } catch (e) { fail("badwords-list/lib/array.js: " + e.message); }
  if (!list.every((x) => typeof x === "string")) fail("badwords-list holds an entry that is not a string");
  const words = [...new Set(list.map((w) => clean(w, "badwords-list")))].sort();
  if (words.length < 100) fail(`badwords-list holds only ${words.length} entries`);
  fs.writeFileSync(path.join(tmp, "new", "badwords-list.words"), header("badwords-list", [
    "# One entry a line; the list gives no ratings, so every entry counts as sure.",
  ]) + words.join("\n") + "\n");
  fs.copyFileSync(path.join(tmp, "badwords-list", "package", "LICENSE"), path.join(tmp, "new", "badwords-list.LICENSE"));
}
EOF

mkdir -p "$out"
for file in cuss.words cuss.LICENSE badwords-list.words badwords-list.LICENSE; do
    cp "$tmp/new/$file" "$out/$file"
done
grep -h '^# .* from the npm registry' "$out"/cuss.words "$out"/badwords-list.words | sed 's/^# /refresh-wordlists: /'
