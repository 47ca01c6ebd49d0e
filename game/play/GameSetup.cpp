// Start of a copy, the connect dialog, the match settings, and leaving.
#include "game/play/Game.h"

#include "game/play/ServerAddress.h"
#include "game/rules/Stakes.h"

#include <QCoreApplication>
#include <algorithm>

void Game::FormActivate() {
    bool settingsRead = false;
    for (bool first = true;; first = false) {
        if (!(first ? setup.runConnectDialog() : setup.resumeConnectDialog())) {
            if (!life_.closing()) ConnectCancel();
            return;
        }
        const int released = partnersReleased_; // the partner OK was pressed for is still there
        if (life_.closing()) return;
        if (!settingsRead) setup.ReadSettings();
        settingsRead = true;
        if (!gs.IsServer) break;
        gs.JokersOn = 1;
        gs.SortOn = 1;
        gs.StartMoney = DefaultStartMoney;
        gs.RaiseLimit = DefaultRaiseLimit;
        InitNetGame();
        if (life_.closing()) return;
        // The client that was there when OK was pressed is still there: the match begins. One that
        // left while the settings were chosen sends the server back to waiting for a client.
        if (partnersReleased_ == released) break;
        setup.connectStatus(net.isOpen()
                                ? QCoreApplication::translate("zelmor", "Клиент зацепился. Дави OK.")
                                : QCoreApplication::translate("zelmor", "Клиент отцепился. Ждем клиента..."));
    }
    if (gs.IsServer) {
        tell(settingsEvent());
        buffer.Jokers = gs.JokersOn;
        buffer.SortCards = gs.SortOn;
        buffer.Value = gs.StartMoney;
        buffer.Rounds = gs.RaiseLimit;
        buffer.Kind = pkSettings;
        awaitingReady_ = true;
        table.setTitle(QCoreApplication::translate("zelmor", "Зельмор (Режим сервера)"));
        SendPacket();
    } else {
        table.setTitle(QCoreApplication::translate("zelmor", "Зельмор (Режим клиента)"));
        offer(Buttons::None); // the client never deals
    }
    life_.start();
    // No event may come in between: a pkReady is handled only after the deal button is disabled.
    InitStart();
    enableDeal(false);
    if (gs.IsServer) showStatus(QCoreApplication::translate("zelmor", "Ждем, пока клиент нажмет OK."));
}

void Game::ConnectServerClick() {
    setup.setModeButtonsEnabled(false, false);
    QString error;
    if (!net.listen(port_, &error, listenAddress_)) {
        ConnectOutcome refused{
            ConnectOutcome::Kind::ListenRefused, ConnectOutcome::Refusal::Other, {}, port_};
        if (net.listenError() == QAbstractSocket::SocketAccessError)
            refused.refusal = ConnectOutcome::Refusal::NeedsPrivilege;
        else if (net.listenError() == QAbstractSocket::AddressInUseError)
            refused.refusal = ConnectOutcome::Refusal::PortInUse;
        table.socketError(QString(), error);
        // Nothing listens: the player may choose another port, or the other mode.
        if (life_.closing()) return;
        setup.setModeButtonsEnabled(true, true);
        setup.connectOutcome(refused);
        return;
    }
    setup.hideServerAddress();
    setup.connectStatus(QCoreApplication::translate("zelmor", "Ждем клиента..."));
    gs.IsServer = 1;
    setup.connectOutcome(
        {ConnectOutcome::Kind::Listening, ConnectOutcome::Refusal::None, {}, net.serverPort()});
}

bool Game::choosePort(const QString& text) {
    quint16 port = 0;
    if (!ParsePort(text, &port)) {
        table.information(PortRefusal(text));
        return false;
    }
    port_ = port;
    return true;
}

void Game::StopServing() {
    if (!gs.IsServer) return;
    net.close();
    gs.IsServer = 0;
}

void Game::ConnectClientClick(const QString& address) {
    const ServerAddress server = ParseServerAddress(address, port_);
    if (!server.ok()) {
        table.information(server.error);
        setup.connectOutcome(
            {ConnectOutcome::Kind::AddressRefused, ConnectOutcome::Refusal::None, server.host, server.port});
        return;
    }
    setup.setModeButtonsEnabled(false, false);
    net.connectTo(server.host, server.port);
    setup.connectStatus(QCoreApplication::translate("zelmor", "Пытаемся соединиться..."));
    gs.IsServer = 0;
    setup.connectOutcome(
        {ConnectOutcome::Kind::Dialling, ConnectOutcome::Refusal::None, server.host, server.port});
}

void Game::ConnectOkClick() {
    if (!gs.IsServer) {
        buffer.Kind = pkReady; // the rest of the buffer goes out as it is
        SendPacket();
    }
    setup.acceptConnectDialog();
}

void Game::ConnectCancel() {
    life_.close();
    net.close();
    setup.processEvents();
    setup.endProgram();
}

void Game::InitNetGame() {
    // The groups list their choices in these orders; "Игра" and "Сортировка" list on, then off.
    static constexpr std::array<std::uint8_t, 2> OnOff = {1, 0};
    auto indexOf = [](auto value, const auto& values) {
        const auto found = std::find(values.begin(), values.end(), value);
        return found == values.end() ? -2 : static_cast<int>(found - values.begin()); // -2: as it is
    };
    SettingsSelection selection{-1, -1, -1, -1};
    const int limit = indexOf(gs.RaiseLimit, RaiseLimits);
    const int money = indexOf(gs.StartMoney, StartMoneys);
    const int jokers = indexOf(gs.JokersOn, OnOff);
    const int sort = indexOf(gs.SortOn, OnOff);
    if (limit >= 0) selection[0] = limit;
    if (money >= 0) selection[1] = money;
    if (jokers >= 0) selection[2] = jokers;
    if (sort >= 0) selection[3] = sort;
    if (!setup.runSettingsDialog(selection) || life_.closing()) return;
    gs.SortOn = selection[3] == 0 ? 1 : 0;
    gs.JokersOn = selection[2] == 0 ? 1 : 0;
    const auto chosen = [](int index, const auto& values) {
        return index >= 0 && static_cast<std::size_t>(index) < values.size();
    };
    if (chosen(selection[0], RaiseLimits))
        gs.RaiseLimit = RaiseLimits[static_cast<std::size_t>(selection[0])];
    if (chosen(selection[1], StartMoneys))
        gs.StartMoney = StartMoneys[static_cast<std::size_t>(selection[1])];
}

void Game::onPkReady() {
    // The client is ready once after the set-up and once after accepting the server's offer of a
    // new match; any other pkReady changes nothing.
    if (!gs.IsServer || !awaitingReady_) return;
    awaitingReady_ = false;
    enableDeal(true);
    showStatus(QCoreApplication::translate("zelmor", "Клиент готов. \"Замесить\" - первая сдача."));
}

void Game::onPkSettings() {
    // The settings are agreed once, before the match.
    if (step_ != DealStep::SetUp) {
        refusePartner(QCoreApplication::translate("zelmor", "настройки после начала игры"));
        return;
    }
    gs.JokersOn = buffer.Jokers;
    gs.RaiseLimit = buffer.Rounds;
    gs.StartMoney = buffer.Value;
    gs.SortOn = buffer.SortCards;
    setup.setConnectOkEnabled(true);
    setup.connectStatus(QCoreApplication::translate("zelmor", "Сервер готов. Дави OK."));
    // The client's player is shown the settings the server chose; they decide how the match goes.
    const MatchEvent settings = settingsEvent();
    tell(settings);
    showStatus(JournalLine(settings));
}

void Game::onPkLeave() {
    if (!life_.partnerSaysGoodbye()) return;
    MatchEvent left;
    left.kind = MatchEvent::Kind::PartnerLeft;
    left.who = Who::Partner;
    left.reason = buffer.Detail;
    tell(std::move(left));
    switch (buffer.Detail) {
    case lrQuit:
        table.information(QCoreApplication::translate("zelmor", "Партнер отцепился, кончаем игру."));
        break;
    case lrRuined:
        table.information(
            QCoreApplication::translate("zelmor", "Партнер проиграл все бабки и отказался играть дальше."));
        break;
    case lrDeclined:
        table.information(QCoreApplication::translate("zelmor", "Партнер отказался с тобой играть "));
        break;
    default:
        break;
    }
    if (!life_.closing()) table.closeWindow();
}

void Game::FormCloseQuery() {
    const std::uint8_t reason = life_.leaveReason();
    if (life_.closing()) return;
    const bool goodbye = life_.close();
    buffer.Kind = pkLeave;
    buffer.Detail = reason;
    if (goodbye) SendPacket();
    net.close();
    setup.processEvents();
}

void Game::onSocketError(Link::Operation operation, const QString& report) {
    if (life_.closing() || life_.partnerLeft()) return;
    if (gs.IsServer) {
        // A client that leaves before OK is no error: the server waits for the next one.
        if (life_.started()) table.socketError(QString(), report);
        if (!life_.closing()) connectionEnded();
        return;
    }
    QString message;
    switch (operation) {
    case Link::Operation::Send:
        message = QCoreApplication::translate("zelmor", "Ошибка посылки пакета");
        break;
    case Link::Operation::Receive:
        message = QCoreApplication::translate("zelmor", "Ошибка принятия пакета");
        break;
    case Link::Operation::Connect:
        message = QCoreApplication::translate("zelmor", "Невозможно соединиться с серваком");
        break;
    case Link::Operation::Other:
        message = QCoreApplication::translate("zelmor", "Ошибка сети");
        break;
    }
    table.socketError(message, report);
    if (life_.closing()) return;
    if (operation == Link::Operation::Connect) {
        setup.setModeButtonsEnabled(false, true);
        setup.connectStatus(QCoreApplication::translate("zelmor", "Соединиться не удалось."));
        setup.connectOutcome({ConnectOutcome::Kind::ConnectFailed, ConnectOutcome::Refusal::None, {}, 0});
        return;
    }
    connectionEnded();
}

void Game::onPartnerClosed() {
    // A connection that ends without a goodbye stops the game; the window stays usable and closing
    // it sends nothing.
    if (life_.closing() || life_.partnerLeft()) return;
    connectionEnded();
}

void Game::connectionEnded() {
    if (!life_.started()) {
        setup.setConnectOkEnabled(false);
        if (gs.IsServer) {
            net.releasePartner();
            ++partnersReleased_;
            setup.connectStatus(QCoreApplication::translate("zelmor", "Клиент отцепился. Ждем клиента..."));
        } else {
            setup.setModeButtonsEnabled(false, true);
            setup.connectStatus(QCoreApplication::translate("zelmor", "Связь с сервером потеряна."));
        }
        return;
    }
    if (!life_.connectionEnded()) return;
    tell(MatchEvent::Kind::ConnectionLost);
    offer(Buttons::None);
    table.ShowTurn(Turn::None);
    if (gs.IsServer) enableDeal(false);
    table.setStatus(QCoreApplication::translate("zelmor", "Связь с партнером потеряна."));
}

void Game::showStatus(const QString& text) {
    if (!life_.partnerLost()) table.setStatus(text);
}
