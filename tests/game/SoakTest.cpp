// Two copies with random legal players play thousands of deals over loopback; after every deal
// both copies agree on the money, the bank, the hands and the values, and money is conserved.
#include "tests/support/Play.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <numeric>
#include <random>

namespace {

// Plays one copy by looking at the buttons its table shows, as a person would, so its moves stay
// within what the game offers. Each player has its own seeded generator, so one side's choices do
// not use up the other's random numbers.
struct Player {
    Copy& self;
    std::mt19937 random;

    // Makes one legal move if this side has one; returns whether it moved.
    bool move() {
        FakeTable& table = self.table;
        if (table.closed) return false;
        std::uniform_int_distribution<int> percent(0, 99);
        if (table.buttons.change) {
            // The client may see the draw button before the server has drawn. A click now and then
            // tests that the game refuses it; the answer is false because nothing has moved on.
            if (!self.gs().IsServer && self.gs().DrawsDone == 0) {
                if (percent(random) < 5) self.game.Button4Click(); // refused: the server draws first
                return false;
            }
            // Each card is picked with a chance of 40 in 100, so about 8 draws in 100 (0.6 to the
            // fifth power) exchange nothing.
            for (int slot = 0; slot < 5; ++slot)
                if (percent(random) < 40) self.game.Card2Click(slot);
            self.game.Button4Click();
            return true;
        }
        if (!table.buttons.stand) return false;
        // 0 to 29 raises, 30 to 91 stands or calls, 92 to 99 passes. When raising is not offered,
        // 0 to 29 stands or calls too, so a pass stays at 8 in 100.
        const int roll = percent(random);
        if (table.buttons.raise && roll < 30) {
            self.game.Button5Click(1);
            self.game.RadioGroup1Click(std::uniform_int_distribution<int>(0, 4)(random));
        } else if (roll < 92) {
            self.game.Button5Click(table.standTag);
        } else {
            self.game.Button5Click(3);
        }
        return true;
    }
};

} // namespace

TEST(Soak, TwoThousandDealsStayInStep) {
    TwoCopies copies;
    for (Copy* copy : {&copies.server, &copies.client})
        copy->game.setRemarkNumber([] { return 50; });
    ASSERT_TRUE(copies.setUp({2, 0, 0, 0})); // no raise limit, 100 each, jokers, sorted
    std::mt19937 deckRandom(12345);
    // Fills the deck with 1 to 54 and mixes it. The generator is held by reference, so it moves on
    // from deal to deal and does not give the same deck again.
    copies.server.game.setShuffle([&](std::uint8_t* deck) {
        std::iota(deck, deck + 54, 1);
        std::shuffle(deck, deck + 54, deckRandom);
    });
    Player server{copies.server, std::mt19937(1)};
    Player client{copies.client, std::mt19937(2)};
    auto& s = copies.server.gs();
    auto& c = copies.client.gs();
    // Two players with 100 each.
    std::int64_t expectedTotal = 200;
    int deals = 0, showdowns = 0, restarts = 0;
    while (deals < 2000) {
        // Deal, then play until the deal is over on both sides.
        ASSERT_TRUE(SpinUntil([&] {
            // Shown is not enough: a ruined partner leaves the button visible but disabled until
            // the new match is agreed.
            return copies.server.table.buttons.deal && copies.server.table.dealEnabled;
        })) << "stuck before deal "
            << deals;
        copies.client.table.status.clear(); // set again by the client's end of this deal
        copies.server.game.Button2Click();
        ++deals;
        // The lists of questions only grow here, and the game asks when somebody is ruined, so a
        // higher count after the deal means a new match was offered.
        const int questionsBefore =
            copies.server.table.questions.size() + copies.client.table.questions.size();
        bool over = false;
        QElapsedTimer timer;
        timer.start();
        while (!over && timer.elapsed() < 5000) {
            bool moved = server.move();
            // The client's move is called first in the expression; the other way round, a move by
            // the server would skip it.
            moved = client.move() || moved;
            QCoreApplication::processEvents();
            over = copies.server.table.buttons.deal &&
                   copies.client.table.status == QStringLiteral("Ждем пока сервак замесит.");
            // With nothing to do, waits up to 2 ms for network events instead of spinning.
            if (!moved && !over) QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        }
        ASSERT_TRUE(over) << "deal " << deals << " never ended";
        // The deal can be over on both tables while a record that changes the money is still on
        // its way, so the sums get time to meet.
        ASSERT_TRUE(SpinUntil([&] {
            return s.ServerMoney == c.ServerMoney && s.ClientMoney == c.ClientMoney && s.Bank == c.Bank;
        })) << "deal "
            << deals << ": server " << s.ServerMoney << "/" << s.ClientMoney << "/" << s.Bank << " client "
            << c.ServerMoney << "/" << c.ClientMoney << "/" << c.Bank << "\nserver saw: "
            << copies.server.table.messages.mid(copies.server.table.messages.size() - 12)
                   .join(" | ")
                   .toStdString()
            << "\nclient saw: "
            << copies.client.table.messages.mid(copies.client.table.messages.size() - 12)
                   .join(" | ")
                   .toStdString()
            << "\nquestions: " << copies.server.table.questions.size() << "/"
            << copies.client.table.questions.size();
        EXPECT_EQ(Codes(s.ServerHand), Codes(c.ServerHand));
        EXPECT_EQ(Codes(s.ClientHand), Codes(c.ClientHand));
        // Place 5 is the first card of the partner's row on the server's table; it lies face up
        // after a showdown.
        const bool showdown = copies.server.table.sides[5] == 1;
        bool tie = false;
        if (showdown) {
            ++showdowns;
            EXPECT_EQ(s.ServerValue, c.ServerValue) << "deal " << deals;
            EXPECT_EQ(s.ClientValue, c.ClientValue) << "deal " << deals;
            tie = copies.server.table.messages.contains(QStringLiteral("Ничья, ,бабки пополам"));
            // The tie is found by searching the messages, so an old tie line must not remain for a
            // later deal.
            copies.server.table.messages.clear();
        }
        // Widened before adding, since raises have no limit here and the sum could outgrow a
        // narrower type.
        const std::int64_t total = static_cast<std::int64_t>(s.ServerMoney) + s.ClientMoney + s.Bank;
        const int questions = copies.server.table.questions.size() + copies.client.table.questions.size();
        if (questions != questionsBefore) {
            // A ruined player offered a new match and it was accepted.
            ++restarts;
            ASSERT_TRUE(SpinUntil([&] { return copies.server.table.dealEnabled; })) << "restart stuck";
            // A new match starts again from 2 x 100 = 200, even if ties had brought the total down
            // to, say, 197.
            EXPECT_EQ(total, 2 * static_cast<std::int64_t>(s.StartMoney));
        } else if (tie) {
            EXPECT_TRUE(total == expectedTotal || total == expectedTotal - 1)
                << "a tie loses only its odd unit";
        } else {
            EXPECT_EQ(total, expectedTotal) << "deal " << deals;
        }
        // Becomes the base for the next deal, so a unit lost in a tie is allowed for once and not
        // again.
        expectedTotal = total;
        // Stops at the first deal that failed a check, as later ones would mostly repeat the same
        // difference.
        if (HasFailure()) break;
    }
    // Guards against a run that passes without reaching the cases it is meant to cover.
    EXPECT_GT(showdowns, 100);
    EXPECT_GT(restarts, 5);
    RecordProperty("showdowns", showdowns);
    RecordProperty("restarts", restarts);
}
