// Hostile or broken partners for one copy (the raw peers of the test support), and the snapshots
// that tell whether a record changed anything.
#pragma once

#include "tests/support/RawPeer.h"

#include <QStringList>
#include <vector>

// Everything a record could change in a copy and on its table.
struct Snapshot {
    std::vector<long long> state;
    QStringList table;
    static Snapshot of(Copy& copy);
    bool operator==(const Snapshot&) const = default;
};

// The table was handed nothing it could not show; the window closes, closing returns, and the copy
// is closed afterwards.
void ExpectClosable(Copy& copy);
