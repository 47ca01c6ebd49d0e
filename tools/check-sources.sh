#!/usr/bin/env bash
# Checks the tracked sources without building them: formatting, the layers' includes and the
# version's single home. Prints every finding and fails when there is one.
#   tools/check-sources.sh
set -euo pipefail
cd "$(dirname "$0")/.."

status=0
fail() {
    echo "check-sources: $*" >&2
    status=1
}

mapfile -d '' sources < <(git ls-files -z -- '*.cpp' '*.h')

# Formatting: exactly what clang-format -i with the repository's .clang-format would leave.
format=$(command -v clang-format-14 || command -v clang-format || true)
if [[ -z "$format" ]]; then
    fail "clang-format is missing (tools/install-deps.sh --check installs it)"
elif ! "$format" --dry-run --Werror "${sources[@]}"; then
    fail "sources not formatted: run $format -i on the files above"
fi

# Layers: what each folder may include, read from its include lines.
# Prints "file:line: include" for every include in the folders that matches the pattern.
forbidden() {
    local pattern=$1
    shift
    git grep -nE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($pattern)" -- "$@" || true
}
report() {
    local found=$1 rule=$2
    if [[ -n "$found" ]]; then
        echo "$found" >&2
        fail "$rule"
    fi
}

qt='Q[A-Za-z]|qt[a-z]*\.h|qglobal'
report "$(forbidden "$qt" Poker)" "Poker/ is standard library only: no Qt"
report "$(forbidden "$qt|game/play/|game/strategy/|ui/|bot/" game/rules)" \
    "game/rules is standard library only: no Qt, nothing from the layers above"
report "$(forbidden "$qt|game/play/|ui/|bot/" game/strategy)" \
    "game/strategy is standard library only (and the rules): no Qt, no game/play, no ui"
report "$(forbidden "ui/|bot/" game/play)" "game/play does not reach up into ui/ or bot/"
report "$(forbidden "ui/" bot)" "bot/ is a front end of its own: nothing from ui/"
report "$(forbidden "ui/|bot/" game/history)" "game/history lies below the front ends: nothing from ui/ or bot/"

# QtWidgets in game/play or bot/: any include naming a header of the installed QtWidgets module.
widgets=$(find /usr/include -path '*/qt6/QtWidgets/QWidget' -print -quit 2>/dev/null || true)
if [[ -z "$widgets" ]]; then
    fail "QtWidgets headers not found (qt6-base-dev)"
else
    widgets=$(dirname "$widgets")
    while IFS= read -r line; do
        file=${line%%:*}
        rest=${line#*:}
        number=${rest%%:*}
        target=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^>"]*)[>"].*/\1/' <<<"${rest#*:}")
        name=${target##*/}
        if [[ "$target" == QtWidgets* || ( "$name" == Q* && -e "$widgets/$name" ) ]]; then
            echo "$file:$number: $target" >&2
            fail "game/play, game/history and bot/ use no QtWidgets"
        fi
    done < <(git grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]Q' -- game/play game/history bot || true)
fi

# The version lives in project() only; a program text or a test that spells it out drifts when it
# changes. Looked for as text in quotes, so numbers such as pen widths do not count.
version=$(sed -nE 's/^project\(zelmor VERSION ([0-9.]+).*/\1/p' CMakeLists.txt)
if [[ -z "$version" ]]; then
    fail "no version in project() of CMakeLists.txt"
else
    literal=${version//./\\.}
    found=$(git grep -nE "\"([^\"]*[^0-9\"])?$literal(\.?[^0-9.\"][^\"]*)?\"" -- ':!CMakeLists.txt' ':!*.md' || true)
    report "$found" "the version $version is written outside project(): use ZELMOR_VERSION"
fi

exit "$status"
