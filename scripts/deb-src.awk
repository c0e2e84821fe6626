# Prints deb-src entries (deb822) for the archives this machine already installs from: the
# same addresses, suites and keys, so source packages come from where binaries do.
# Reads deb822 (.sources) and one-line (.list) apt source files; -v codename=NAME keeps only
# that release's suites (NAME, NAME-updates, NAME-security, ...).
function keep(suite) { return suite == codename || index(suite, codename "-") == 1 || index(suite, codename "/") == 1 }
function flush(   n, i, s, kept) {
    if (types ~ /(^| )deb( |$)/ && enabled != "no" && uris != "") {
        n = split(suites, s, " ")
        kept = ""
        for (i = 1; i <= n; i++) if (keep(s[i])) kept = kept (kept == "" ? "" : " ") s[i]
        if (kept != "") {
            printf "Types: deb-src\nURIs: %s\nSuites: %s\n", uris, kept
            if (components != "") printf "Components: %s\n", components
            if (signed != "") printf "Signed-By: %s\n", signed
            print ""
        }
    }
    types = uris = suites = components = signed = enabled = field = ""
}
FNR == 1 { flush(); oneline = FILENAME ~ /\.list$/ }
oneline {
    sub(/#.*/, "")
    if ($1 != "deb") next
    types = "deb"; i = 2; options = ""
    if ($2 ~ /^\[/) { for (; i <= NF; i++) { options = options " " $i; if ($i ~ /\]$/) break } i++ }
    if (match(options, /signed-by=[^] ]+/)) signed = substr(options, RSTART + 10, RLENGTH - 10)
    uris = $i; suites = $(i + 1)
    for (j = i + 2; j <= NF; j++) components = components (components == "" ? "" : " ") $j
    flush()
    next
}
/^#/ { next }
/^[ \t]*$/ { flush(); next }
/^[ \t]/ { if (field == "signed-by") signed = signed "\n" $0; next }
{
    key = tolower(substr($0, 1, index($0, ":") - 1))
    value = substr($0, index($0, ":") + 1)
    gsub(/^[ \t]+|[ \t]+$/, "", value)
    field = key
    if (key == "types") types = value
    else if (key == "uris") uris = value
    else if (key == "suites") suites = value
    else if (key == "components") components = value
    else if (key == "signed-by") signed = value
    else if (key == "enabled") enabled = tolower(value)
}
END { flush() }
