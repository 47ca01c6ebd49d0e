// Bytes from the partner, in any phase of play, cut into reads anywhere: a copy may show nonsense,
// but it never corrupts memory, never hangs, always lets every record through and always closes.
//
// Input: [phase] [roles and match] [deck seed] [4 bytes of answers] [cut count] [cut lengths...] [stream]
#include "FuzzInput.h"
#include "Phases.h"

#include <QByteArray>
#include <QCoreApplication>
#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <random>

namespace {

void EnsureApplication() {
    static int argc = 1;
    static char name[] = "fuzz_records";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    (void)app;
}

struct Plan {
    Phase phase = Phase::SetUp;
    bool feedServer = true, feedClient = true;
    bool modalLoops = false;
    Match match;
    std::uint32_t answers = 0;
    std::vector<std::size_t> cuts;
    QByteArray stream;
};

Plan ReadPlan(FuzzInput& input) {
    Plan plan;
    plan.phase = static_cast<Phase>(input.byte() % static_cast<std::uint8_t>(Phase::Count));
    const std::uint8_t flags = input.byte();
    plan.feedServer = (flags & 3) != 2;
    plan.feedClient = (flags & 3) != 1;
    plan.match.jokersOn = (flags & 4) ? 0 : 1;
    plan.match.sortOn = (flags & 8) ? 0 : 1;
    static constexpr std::uint8_t Limits[] = {2, 4, 99, 0};
    plan.match.raiseLimit = Limits[(flags >> 4) & 3];
    plan.modalLoops = (flags & 64) != 0;
    std::iota(plan.match.deck.begin(), plan.match.deck.end(), std::uint8_t{1});
    if (const std::uint8_t seed = input.byte()) {
        std::mt19937 generator(seed);
        std::shuffle(plan.match.deck.begin(), plan.match.deck.end(), generator);
    }
    plan.answers = static_cast<std::uint32_t>(input.int32());
    const int cutCount = input.byte() % 16;
    for (int i = 0; i < cutCount; ++i)
        plan.cuts.push_back(input.byte() + 1u);
    plan.stream =
        QByteArray(reinterpret_cast<const char*>(input.rest()), static_cast<qsizetype>(input.restSize()));
    return plan;
}

void Run(const Plan& plan, bool server) {
    Rig rig;
    rig.table.modalLoops = plan.modalLoops;
    rig.game.setRemarkNumber([] { return 42; });
    EnterPhase(rig, server, plan.phase, plan.match);
    rig.table.answerBits = plan.answers;

    std::size_t handled = 0;
    QObject::connect(&rig.game.link(), &Link::record, [&handled] { ++handled; });
    const auto drain = [&](std::size_t expected) {
        // Every whole record is dispatched, one per event; a record left waiting is a hang.
        int passes = 0;
        while (handled < expected) {
            if (++passes > 100000) std::abort();
            QCoreApplication::processEvents();
        }
    };

    qsizetype offset = 0;
    std::size_t cut = 0;
    while (offset < plan.stream.size()) {
        const qsizetype length =
            cut < plan.cuts.size() ? static_cast<qsizetype>(plan.cuts[cut++]) : plan.stream.size() - offset;
        const QByteArray piece = plan.stream.mid(offset, length);
        offset += piece.size();
        rig.game.link().feed(piece);
        drain(static_cast<std::size_t>(offset) / PacketSize);
    }

    // Whatever happened, the window can still be closed, and closing finishes.
    rig.table.closeWindow();
    if (!rig.game.closed()) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    EnsureApplication();
    FuzzInput input(data, size);
    const Plan plan = ReadPlan(input);
    if (plan.feedServer) Run(plan, true);
    if (plan.feedClient) Run(plan, false);
    return 0;
}
