#!/usr/bin/env bash
# Writes the gzipped manual page of tallowbright-cli from the program's own
# help: help2man turns the main --help into the page, and a COMMANDS section
# carries each subcommand's --help, so the page never falls behind the program.
# Usage: cli_manual.sh CLI VERSION OUT.1.gz
set -eu
cli=$1
version=$2
out=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One subcommand's help as roff: the summary, the usage line in bold, and
# each option as a tagged paragraph. An option's text starts in column 31,
# beside its name, or on the next line when the name fills the column.
command_section() {
    awk '
        function roff(text) {
            gsub(/\\/, "\\e", text); gsub(/-/, "\\-", text)
            if (text ~ /^[.\047]/) text = "\\&" text
            return text
        }
        function continued(text) { return text ~ /^                              [^ ]/ }
        { line[NR] = $0 }
        END {
            print roff(line[1])
            for (n = 2; n <= NR; n++) {
                text = line[n]
                if (text ~ /^Usage: /) {
                    print ".PP"; print "\\fB" roff(substr(text, 8)) "\\fR"
                } else if (text ~ /^[^ ].*:$/) {
                    print ".PP"; print "\\fI" roff(text) "\\fR"
                } else if (continued(text)) {
                    sub(/^ +/, "", text); print roff(text)
                } else if (text ~ /^  [^ ]/) {
                    term = substr(text, 3); beside = ""
                    if (!continued(line[n + 1]) && substr(text, 30, 1) == " ") {
                        term = substr(text, 3, 27); beside = substr(text, 31)
                    }
                    sub(/ +$/, "", term)
                    print ".TP"; print "\\fB" roff(term) "\\fR"
                    if (beside != "") print roff(beside)
                }
            }
        }
    '
}

commands=$("$cli" --help | awk '/^Subcommands:$/ { listing = 1; next } listing && /^  [a-z]/ { print $1 }')
if [ -z "$commands" ]; then
    echo "cli_manual.sh: $cli --help lists no subcommands" >&2
    exit 1
fi

{
    echo "[COMMANDS]"
    printf '%s\n' "Each command takes the options below; \\fBtallowbright\\-cli COMMAND \\-\\-help\\fR prints them."
    for command in $commands; do
        echo ".SS \"$command\""
        "$cli" "$command" --help | command_section
    done
    echo "[EXIT STATUS]"
    echo "0 done, 1 refused or failed, 2 usage error."
    echo "[SEE ALSO]"
    echo ".BR tallowbright (1)"
} >"$work/commands.h2m"

help2man --no-info --no-discard-stderr --version-string="$version" --section=1 \
    --source=Tallowbright --name="build, check, edit and export a crew-scheduling month" \
    --include="$work/commands.h2m" --output="$work/tallowbright-cli.1" "$cli"
gzip -9n <"$work/tallowbright-cli.1" >"$out"
