#!/bin/sh
# Runs the tests that need an ordinary user's permissions: directly when not root, through runuser
# as "nobody" when root. Exit 77 (skipped) when that is not possible.
test_binary="$1"
filter='AsNormalUser*'
if [ "$(id -u)" != 0 ]; then
    exec "$test_binary" --gtest_filter="$filter"
fi
if ! command -v runuser >/dev/null 2>&1 || ! id nobody >/dev/null 2>&1; then
    echo "runuser or the user nobody is missing: skipped"
    exit 77
fi
cd /tmp || exit 1
exec runuser -u nobody -- "$test_binary" --gtest_filter="$filter"
