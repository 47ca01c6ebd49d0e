<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>Announcement</name>
    <message>
        <source>Поднимаю на %1 баксов !</source>
        <translation>I raise by %1 bucks!</translation>
    </message>
    <message>
        <source>Стою...</source>
        <translation>I stand...</translation>
    </message>
    <message>
        <source>Оба стоим.</source>
        <translation>We both stand.</translation>
    </message>
    <message>
        <source>Пас - забери деньги</source>
        <translation>I pass - take the money</translation>
    </message>
    <message>
        <source>Равняю, смотрим карточки.</source>
        <translation>I call, let us see the cards.</translation>
    </message>
    <message>
        <source>Равняю, меняем картинки.</source>
        <translation>I call, let us change cards.</translation>
    </message>
    <message>
        <source>Я выкинул %1 Карт(ы)</source>
        <translation>I threw away %1 card(s)</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>Двойка</source>
        <translation>Two</translation>
    </message>
    <message>
        <source>Тройка</source>
        <translation>Three</translation>
    </message>
    <message>
        <source>Четвёрка</source>
        <translation>Four</translation>
    </message>
    <message>
        <source>Пятёрка</source>
        <translation>Five</translation>
    </message>
    <message>
        <source>Шестёрка</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>Семёрка</source>
        <translation>Seven</translation>
    </message>
    <message>
        <source>Восьмёрка</source>
        <translation>Eight</translation>
    </message>
    <message>
        <source>Девятка</source>
        <translation>Nine</translation>
    </message>
    <message>
        <source>Десятка</source>
        <translation>Ten</translation>
    </message>
    <message>
        <source>Валет</source>
        <translation>Jack</translation>
    </message>
    <message>
        <source>Дама</source>
        <translation>Queen</translation>
    </message>
    <message>
        <source>Король</source>
        <translation>King</translation>
    </message>
    <message>
        <source>Туз</source>
        <translation>Ace</translation>
    </message>
    <message>
        <source>пик</source>
        <translation>of spades</translation>
    </message>
    <message>
        <source>треф</source>
        <translation>of clubs</translation>
    </message>
    <message>
        <source>бубен</source>
        <translation>of diamonds</translation>
    </message>
    <message>
        <source>червей</source>
        <translation>of hearts</translation>
    </message>
</context>
<context>
    <name>Combination</name>
    <message>
        <source>Ничего нет</source>
        <translation>Nothing</translation>
    </message>
    <message>
        <source>Двойка</source>
        <translation>A pair</translation>
    </message>
    <message>
        <source>Пара двоек</source>
        <translation>Two pairs</translation>
    </message>
    <message>
        <source>Троечка</source>
        <translation>Three of a kind</translation>
    </message>
    <message>
        <source>Стрит</source>
        <translation>Straight</translation>
    </message>
    <message>
        <source>Флаш</source>
        <translation>Flush</translation>
    </message>
    <message>
        <source>Полный Хауз</source>
        <translation>Full house</translation>
    </message>
    <message>
        <source>Карэ</source>
        <translation>Four of a kind</translation>
    </message>
    <message>
        <source>Флаш стрит</source>
        <translation>Straight flush</translation>
    </message>
    <message>
        <source>Покер</source>
        <translation>Five of a kind</translation>
    </message>
</context>
<context>
    <name>Internet</name>
    <message>
        <source>Порт «%1» неверен: нужно число от 1 до 65535.</source>
        <translation>The port «%1» is wrong: give a number from 1 to 65535.</translation>
    </message>
    <message>
        <source>В адресе «%1» есть пробел: адрес пишется без пробелов.</source>
        <translation>The address «%1» has a space in it: write it without spaces.</translation>
    </message>
    <message>
        <source>В адресе «%1» нет закрывающей скобки «]».</source>
        <translation>The address «%1» has no closing bracket «]».</translation>
    </message>
    <message>
        <source>В квадратных скобках пишется адрес IPv6, а «%1» им не является.</source>
        <translation>Square brackets hold an IPv6 address, and «%1» is not one.</translation>
    </message>
    <message>
        <source>После «]» может стоять только двоеточие и порт: «%1».</source>
        <translation>Only a colon and a port may follow «]»: «%1».</translation>
    </message>
    <message>
        <source>«%1» не является адресом IPv6. Адрес IPv6 с портом пишется так: [2001:db8::1]:998.</source>
        <translation>«%1» is not an IPv6 address. An IPv6 address with a port is written like this: [2001:db8::1]:998.</translation>
    </message>
    <message>
        <source>Перед двоеточием в «%1» нет адреса сервера.</source>
        <translation>There is no server address before the colon in «%1».</translation>
    </message>
    <message>
        <source>После двоеточия в «%1» нет номера порта.</source>
        <translation>There is no port number after the colon in «%1».</translation>
    </message>
    <message>
        <source>Порт</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>&amp;Порт</source>
        <translation>&amp;Port</translation>
    </message>
    <message>
        <source>Спрашиваем роутер, откроет ли он порт %1 для партнера из интернета...</source>
        <translation>Asking the router whether it will open port %1 for a partner on the internet...</translation>
    </message>
    <message>
        <source>Адрес для партнера: %1, порт %2</source>
        <translation>Address for the partner: %1, port %2</translation>
    </message>
    <message>
        <source>Роутер не ответил на запрос проброса порта. Пробросьте порт %1 (TCP) на роутере вручную или играйте по IPv6.</source>
        <translation>The router did not answer the port forwarding request. Forward port %1 (TCP) on the router by hand, or play over IPv6.</translation>
    </message>
    <message>
        <source>Роутер (%1) не стал пробрасывать порт %2: %3. Пробросьте порт вручную или играйте по IPv6.</source>
        <translation>The router (%1) did not forward port %2: %3. Forward the port by hand, or play over IPv6.</translation>
    </message>
    <message>
        <source>Роутер ответил, что внешнего адреса для проброса у него нет: так бывает, когда провайдер выдает ему частный или провайдерский адрес (CGNAT, 100.64.0.0/10). Сеть провайдера скрывает этот компьютер, и прямая игра через интернет невозможна без IPv6 или помощи провайдера.</source>
        <translation>The router answered that it has no outside address to forward from: this happens when the provider gives it a private or carrier-grade address (CGNAT, 100.64.0.0/10). The provider's network hides this computer, and direct play over the internet is impossible without IPv6 or the provider's help.</translation>
    </message>
    <message>
        <source>Внешний адрес роутера %1 - частный или провайдерский: сеть провайдера скрывает этот компьютер, и прямая игра через интернет невозможна без IPv6 или помощи провайдера.</source>
        <translation>The router's outside address %1 is a private or carrier-grade one: the provider's network hides this computer, and direct play over the internet is impossible without IPv6 or the provider's help.</translation>
    </message>
    <message>
        <source>Для партнера из интернета</source>
        <translation>For a partner on the internet</translation>
    </message>
    <message>
        <source>Копировать адрес</source>
        <translation>Copy the address</translation>
    </message>
    <message>
        <source>Партнер зашел с адреса %1, порт %2.</source>
        <translation>The partner came in from the address %1, port %2.</translation>
    </message>
    <message>
        <source>Роутер не спрашивали (проброс порта выключен): для партнера из интернета пробросьте порт %1 (TCP) вручную.</source>
        <translation>The router was not asked (port mapping is off): for a partner on the internet, forward port %1 (TCP) by hand.</translation>
    </message>
    <message>
        <source>Адрес IPv6 для партнера: %1, порт %2</source>
        <translation>IPv6 address for the partner: %1, port %2</translation>
    </message>
</context>
<context>
    <name>zelmor</name>
    <message>
        <source>%1 не найден (искали: %2)</source>
        <translation>%1 was not found (looked for: %2)</translation>
    </message>
    <message>
        <source>Статистика не открывается: %1</source>
        <translation>The statistics cannot be opened: %1</translation>
    </message>
    <message>
        <source>Соединились. Ждем инициализации...</source>
        <translation>Connected. Waiting for the settings...</translation>
    </message>
    <message>
        <source>Клиент зацепился. Дави OK.</source>
        <translation>A client is here. Press OK.</translation>
    </message>
    <message>
        <source>Мессага:</source>
        <translation>Message:</translation>
    </message>
    <message>
        <source>Выкидываем лишние карточки.</source>
        <translation>Throw away the cards you don't want.</translation>
    </message>
    <message>
        <source>Встали...</source>
        <translation>Both stand...</translation>
    </message>
    <message>
        <source>Пасую, пусть берет...</source>
        <translation>I pass, let him take it...</translation>
    </message>
    <message>
        <source>Равняю</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>Стою</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Сервер поменяет тогда нажимай.</source>
        <translation>Press it after the server has changed.</translation>
    </message>
    <message>
        <source>Счас он тоже поменяет.</source>
        <translation>Now he will change too.</translation>
    </message>
    <message>
        <source>Зельмор (Режим сервера)</source>
        <translation>Zelmor (server)</translation>
    </message>
    <message>
        <source>Зельмор (Режим клиента)</source>
        <translation>Zelmor (client)</translation>
    </message>
    <message>
        <source>Ждем, пока клиент нажмет OK.</source>
        <translation>Waiting for the client to press OK.</translation>
    </message>
    <message>
        <source>Ждем клиента...</source>
        <translation>Waiting for a client...</translation>
    </message>
    <message>
        <source>Введите адрес сервера или имя хоста.</source>
        <translation>Type the server's address or host name.</translation>
    </message>
    <message>
        <source>Пытаемся соединиться...</source>
        <translation>Trying to connect...</translation>
    </message>
    <message>
        <source>Клиент готов. "Замесить" - первая сдача.</source>
        <translation>The client is ready. "Deal" - the first deal.</translation>
    </message>
    <message>
        <source>Сервер готов. Дави OK.</source>
        <translation>The server is ready. Press OK.</translation>
    </message>
    <message>
        <source>Партнер отцепился, кончаем игру.</source>
        <translation>The partner left, the game is over.</translation>
    </message>
    <message>
        <source>Партнер проиграл все бабки и отказался играть дальше.</source>
        <translation>The partner lost all the money and does not want to play on.</translation>
    </message>
    <message>
        <source>Партнер отказался с тобой играть </source>
        <translation>The partner refused to play with you </translation>
    </message>
    <message>
        <source>Ошибка посылки пакета</source>
        <translation>Error sending a record</translation>
    </message>
    <message>
        <source>Ошибка принятия пакета</source>
        <translation>Error receiving a record</translation>
    </message>
    <message>
        <source>Невозможно соединиться с серваком</source>
        <translation>Cannot connect to the server</translation>
    </message>
    <message>
        <source>Ошибка сети</source>
        <translation>Network error</translation>
    </message>
    <message>
        <source>Соединиться не удалось.</source>
        <translation>Could not connect.</translation>
    </message>
    <message>
        <source>Клиент отцепился. Ждем клиента...</source>
        <translation>The client left. Waiting for a client...</translation>
    </message>
    <message>
        <source>Связь с сервером потеряна.</source>
        <translation>The connection to the server is lost.</translation>
    </message>
    <message>
        <source>Связь с партнером потеряна.</source>
        <translation>The connection to the partner is lost.</translation>
    </message>
    <message>
        <source>Ничья, ,бабки пополам</source>
        <translation>A draw, the money goes half and half</translation>
    </message>
    <message>
        <source>У тебя барахло ! </source>
        <translation>You have junk! </translation>
    </message>
    <message>
        <source> баксов мои !</source>
        <translation> bucks are mine!</translation>
    </message>
    <message>
        <source>Я с удовольствием беру себе </source>
        <translation>I am glad to take </translation>
    </message>
    <message>
        <source> баксов.</source>
        <translation> bucks.</translation>
    </message>
    <message>
        <source> баксов ставлю себе на карман !</source>
        <translation> bucks go into my pocket!</translation>
    </message>
    <message>
        <source>У тебя мелочь. Смотри сюда !!</source>
        <translation>You have small change. Look here!!</translation>
    </message>
    <message>
        <source>Ты нагреб себе мусор, а я загребаю банк !</source>
        <translation>You raked up rubbish, and I rake in the bank!</translation>
    </message>
    <message>
        <source>У тебя больше ! </source>
        <translation>You have more! </translation>
    </message>
    <message>
        <source> баксов твои !</source>
        <translation> bucks are yours!</translation>
    </message>
    <message>
        <source>Че поделать. У меня меньше.</source>
        <translation>What can I do. Mine is lower.</translation>
    </message>
    <message>
        <source>Забирай банк. Моя карта чуть меньше.</source>
        <translation>Take the bank. My hand is a bit lower.</translation>
    </message>
    <message>
        <source>Через это на тебя упало </source>
        <translation>For that you get </translation>
    </message>
    <message>
        <source>Ну... че делать.</source>
        <translation>Well... what to do.</translation>
    </message>
    <message>
        <source>Пусть подумает.</source>
        <translation>Let him think.</translation>
    </message>
    <message>
        <source>Партнер синькает.</source>
        <translation>The partner is thinking it over.</translation>
    </message>
    <message>
        <source>Счас он че нибудь скажет.</source>
        <translation>Now he will say something.</translation>
    </message>
    <message>
        <source>Скоро наверное придет ответ.</source>
        <translation>An answer should come soon.</translation>
    </message>
    <message>
        <source>Щас его ход настал.</source>
        <translation>Now it is his move.</translation>
    </message>
    <message>
        <source>"Замесить" - следующая сдача.</source>
        <translation>"Deal" - the next deal.</translation>
    </message>
    <message>
        <source>Ждем пока сервак замесит.</source>
        <translation>Waiting for the server to deal.</translation>
    </message>
    <message>
        <source>Ты проиграл все свои деньги. Предложишь сыгрануть еще разок ?</source>
        <translation>You lost all your money. Offer another match?</translation>
    </message>
    <message>
        <source>Сейчас он подумает над этим вопросом.</source>
        <translation>Now he will think about it.</translation>
    </message>
    <message>
        <source>Сверху проиграл все денги и предлагает начать заново. Начнем ?</source>
        <translation>The partner lost all the money and offers to start again. Shall we?</translation>
    </message>
    <message>
        <source>Не удалось открыть порт %1 для приёма партнера.
Порты ниже 1024 открывает только администратор. Введите в поле «Порт» другой порт, например 2998, и нажмите «Быть сервером» снова; партнеру нужен тот же порт.
Или запустите программу от root либо с правом cap_net_bind_service.</source>
        <translation>Could not open port %1 to take a partner.
Only the administrator may open ports below 1024. Type another port in the field «Port», for example 2998, and press «Be the server» again; the partner needs the same port.
Or run the program as root or with the cap_net_bind_service capability.</translation>
    </message>
    <message>
        <source>Не удалось открыть порт %1 для приёма партнера.
Порт уже занят другой программой. Закройте её или введите в поле «Порт» другой порт, например 2998, и нажмите «Быть сервером» снова; партнеру нужен тот же порт.</source>
        <translation>Could not open port %1 to take a partner.
The port is taken by another program. Close it or type another port in the field «Port», for example 2998, and press «Be the server» again; the partner needs the same port.</translation>
    </message>
    <message>
        <source>Не удалось открыть порт %1 для приёма партнера.
Порты ниже 1024 открывает только администратор. Запустите обе копии с другим портом, например:
%2
или эту копию от root либо с правом cap_net_bind_service.</source>
        <translation>Could not open port %1 to take a partner.
Only the administrator may open ports below 1024. Start both copies with another port, for example:
%2
or this copy as root or with the cap_net_bind_service capability.</translation>
    </message>
    <message>
        <source>Не удалось открыть порт %1 для приёма партнера.
Порт уже занят другой программой. Закройте её или запустите обе копии с другим портом, например:
%2</source>
        <translation>Could not open port %1 to take a partner.
The port is taken by another program. Close it or start both copies with another port, for example:
%2</translation>
    </message>
    <message>
        <source>Не удалось открыть порт %1 для приёма партнера: %2.</source>
        <translation>Could not open port %1 to take a partner: %2.</translation>
    </message>
    <message>
        <source>«%1» не является числовым адресом.</source>
        <translation>«%1» is not a numeric address.</translation>
    </message>
    <message>
        <source>Не удалось соединиться с %1, порт %2: ответа нет уже %3 с. Проверьте адрес и то, что партнер нажал «Быть сервером».</source>
        <translation>Could not connect to %1, port %2: no answer for %3 s. Check the address and that the partner pressed «Be the server».</translation>
    </message>
    <message>
        <source>Не удалось соединиться с %1, порт %2: %3.</source>
        <translation>Could not connect to %1, port %2: %3.</translation>
    </message>
    <message>
        <source>Партнер закрыл соединение.</source>
        <translation>The partner closed the connection.</translation>
    </message>
    <message>
        <source>Сбой соединения с партнером: %1.</source>
        <translation>The connection to the partner failed: %1.</translation>
    </message>
    <message>
        <source>там никто не ждет соединения (партнер ещё не нажал «Быть сервером», или порт не тот)</source>
        <translation>nobody is waiting for a connection there (the partner has not pressed «Be the server» yet, or the port is wrong)</translation>
    </message>
    <message>
        <source>партнер закрыл соединение</source>
        <translation>the partner closed the connection</translation>
    </message>
    <message>
        <source>такой хост не найден</source>
        <translation>no such host</translation>
    </message>
    <message>
        <source>нет прав на это действие</source>
        <translation>no permission for this</translation>
    </message>
    <message>
        <source>системе не хватает ресурсов</source>
        <translation>the system is out of resources</translation>
    </message>
    <message>
        <source>партнер не отвечает</source>
        <translation>the partner does not answer</translation>
    </message>
    <message>
        <source>сеть недоступна или связь прервалась</source>
        <translation>the network is unreachable or the connection broke</translation>
    </message>
    <message>
        <source>порт уже занят другой программой</source>
        <translation>the port is taken by another program</translation>
    </message>
    <message>
        <source>такого адреса нет у этого компьютера</source>
        <translation>this computer has no such address</translation>
    </message>
    <message>
        <source>адреса такого вида эта система не поддерживает</source>
        <translation>this system does not support addresses of this kind</translation>
    </message>
    <message>
        <source>ошибка сети</source>
        <translation>network error</translation>
    </message>
    <message>
        <source>Сообщение системы: %1</source>
        <translation>System message: %1</translation>
    </message>
    <message>
        <source>ваша карта %1 из %2</source>
        <translation>your card %1 of %2</translation>
    </message>
    <message>
        <source>карта партнера %1 из %2</source>
        <translation>partner's card %1 of %2</translation>
    </message>
    <message>
        <source>выбрана для замены</source>
        <translation>chosen for exchange</translation>
    </message>
    <message>
        <source>оставлена</source>
        <translation>kept</translation>
    </message>
    <message>
        <source>Сообщение отправлено.</source>
        <translation>Message sent.</translation>
    </message>
    <message>
        <source>Настройки сохранены.</source>
        <translation>Settings saved.</translation>
    </message>
    <message>
        <source>Не удалось запустить компьютерного партнера (%1): %2.</source>
        <translation>Could not start the computer partner (%1): %2.</translation>
    </message>
    <message>
        <source>Компьютерный партнер аварийно завершился. Игра с ним окончена.</source>
        <translation>The computer partner crashed. The game with it is over.</translation>
    </message>
    <message>
        <source>Компьютерный партнер неожиданно завершился (код %1). Игра с ним окончена.</source>
        <translation>The computer partner ended unexpectedly (code %1). The game with it is over.</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Игрушка "Зельмор".</source>
        <translation>The game "Zelmor".</translation>
    </message>
    <message>
        <source>Выберите режим игры</source>
        <translation>Choose how to play</translation>
    </message>
    <message>
        <source>Соединение</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Быть сервером</source>
        <translation>Be the server</translation>
    </message>
    <message>
        <source>Быть клиентом</source>
        <translation>Be the client</translation>
    </message>
    <message>
        <source>Играть с компьютером</source>
        <translation>Play the computer</translation>
    </message>
    <message>
        <source>Новичок</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>Игрок</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Мастер</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Уровень компьютера</source>
        <translation>Computer level</translation>
    </message>
    <message>
        <source>Адрес сервера или имя хоста</source>
        <translation>Server address or host name</translation>
    </message>
    <message>
        <source>Настроечки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Кол-во ставок</source>
        <translation>Raises</translation>
    </message>
    <message>
        <source>3 круга</source>
        <translation>3 rounds</translation>
    </message>
    <message>
        <source>5 кругов</source>
        <translation>5 rounds</translation>
    </message>
    <message>
        <source>Беспредел</source>
        <translation>No limit</translation>
    </message>
    <message>
        <source>Выдавать по</source>
        <translation>Start with</translation>
    </message>
    <message>
        <source>Игра</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>С жокерами</source>
        <translation>With jokers</translation>
    </message>
    <message>
        <source>Без оных</source>
        <translation>Without them</translation>
    </message>
    <message>
        <source>Сортировка</source>
        <translation>Sorting</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Выбери себе рубашку</source>
        <translation>Choose your card back</translation>
    </message>
    <message>
        <source>Рубашка %1</source>
        <translation>Card back %1</translation>
    </message>
    <message>
        <source>Рубашка</source>
        <translation>Card back</translation>
    </message>
    <message>
        <source>выбрана</source>
        <translation>chosen</translation>
    </message>
    <message>
        <source>Послать сообщение</source>
        <translation>Send a message</translation>
    </message>
    <message>
        <source>Текст сообщения</source>
        <translation>Message text</translation>
    </message>
    <message>
        <source>на этом месте папка, а не файл</source>
        <translation>there is a folder in its place, not a file</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>файл больше %1 МБ, для файла настроек это слишком много</source>
        <translation>the file is larger than %1 MB, too much for a settings file</translation>
    </message>
    <message>
        <source>файл не открывается для чтения (%1)</source>
        <translation>the file does not open for reading (%1)</translation>
    </message>
    <message>
        <source>нет права читать файл</source>
        <translation>no permission to read the file</translation>
    </message>
    <message>
        <source>файл не читается (%1)</source>
        <translation>the file cannot be read (%1)</translation>
    </message>
    <message>
        <source>папки %1 нет</source>
        <translation>the folder %1 does not exist</translation>
    </message>
    <message>
        <source>файл открыт только для чтения</source>
        <translation>the file is read-only</translation>
    </message>
    <message>
        <source>нет права писать в папку %1</source>
        <translation>no permission to write into the folder %1</translation>
    </message>
    <message>
        <source>файл не записывается (%1)</source>
        <translation>the file cannot be written (%1)</translation>
    </message>
    <message>
        <source>Не удалось сохранить настройки в %1: %2.</source>
        <translation>Could not save the settings in %1: %2.</translation>
    </message>
    <message>
        <source> Файл оставлен как был.</source>
        <translation> The file was left as it was.</translation>
    </message>
    <message>
        <source>в файле есть строки, после правки которых значения прочлись бы иначе</source>
        <translation>the file has lines after whose editing the values would read differently</translation>
    </message>
    <message>
        <source>в файле есть нулевой байт, и всё, что после него, при чтении пропало бы</source>
        <translation>the file holds a NUL byte, and everything after it would be lost when read</translation>
    </message>
    <message>
        <source>Джокер</source>
        <translation>Joker</translation>
    </message>
    <message>
        <source>Покер</source>
        <translation>Poker</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Сохранить настройки</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Параметры</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Рубашка...</source>
        <translation>Card back...</translation>
    </message>
    <message>
        <source>Цвет стола...</source>
        <translation>Table colour...</translation>
    </message>
    <message>
        <source>Картинка</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Фон %1</source>
        <translation>Picture %1</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Выход !!!</source>
        <translation>Exit !!!</translation>
    </message>
    <message>
        <source>Замесить</source>
        <translation>Deal</translation>
    </message>
    <message>
        <source>Сообщение</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Поднять&gt;&gt;</source>
        <translation>Raise&gt;&gt;</translation>
    </message>
    <message>
        <source>Стоять</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Пас</source>
        <translation>Pass</translation>
    </message>
    <message>
        <source>Ставка</source>
        <translation>Stake</translation>
    </message>
    <message>
        <source>Менять</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Стол</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Деньги и ход</source>
        <translation>Money and turn</translation>
    </message>
    <message>
        <source>Действия</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Ваш ход</source>
        <translation>Your move</translation>
    </message>
    <message>
        <source>Ход партнера</source>
        <translation>The partner's move</translation>
    </message>
    <message>
        <source>Банк</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Картинка стола</source>
        <translation>Table picture</translation>
    </message>
    <message>
        <source>Комбинация партнера</source>
        <translation>The partner's combination</translation>
    </message>
    <message>
        <source>Ваша комбинация</source>
        <translation>Your combination</translation>
    </message>
    <message>
        <source>млрд</source>
        <translation>bn</translation>
    </message>
    <message>
        <source>млн</source>
        <translation>m</translation>
    </message>
    <message>
        <source>тыс</source>
        <translation>k</translation>
    </message>
    <message>
        <source>Банк </source>
        <translation>Bank </translation>
    </message>
    <message>
        <source>Деньги партнера </source>
        <translation>The partner's money </translation>
    </message>
    <message>
        <source>Ваши деньги </source>
        <translation>Your money </translation>
    </message>
    <message>
        <source>ход не в свою очередь или не по правилам</source>
        <translation>a move out of turn or against the rules</translation>
    </message>
    <message>
        <source>сдача не между сдачами</source>
        <translation>a deal in the middle of a deal</translation>
    </message>
    <message>
        <source>обмен карт не в свой черед</source>
        <translation>a draw out of its turn</translation>
    </message>
    <message>
        <source>настройки после начала игры</source>
        <translation>settings after the game began</translation>
    </message>
    <message>
        <source>предложение начать заново не к месту</source>
        <translation>an offer of a new match out of place</translation>
    </message>
    <message>
        <source>Не удалось прочесть настройки из %1: %2. Взяты настройки по умолчанию.</source>
        <translation>Could not read the settings from %1: %2. The defaults are used.</translation>
    </message>
    <message>
        <source>Файл настроек не прочесть</source>
        <translation>The settings file cannot be read</translation>
    </message>
    <message>
        <source>партнер прислал ход не по правилам</source>
        <translation>the partner sent a move against the rules</translation>
    </message>
    <message>
        <source>Копия партнера прислала карты, которых ей не сдавали. Эта сдача не в счет, игра окончена.</source>
        <translation>The partner&apos;s copy sent cards it was not dealt. This deal does not count; the game is over.</translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Записывать историю</source>
        <translation>Keep the history</translation>
    </message>
    <message>
        <source>Журнал партии</source>
        <translation>Match journal</translation>
    </message>
    <message>
        <source>Что было в партии, строка за строкой, последняя внизу</source>
        <translation>What happened in the match, line by line, the newest at the bottom</translation>
    </message>
    <message>
        <source>%1 или %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>--connect: не указан адрес</source>
        <translation>--connect needs a host</translation>
    </message>
    <message>
        <source>--history: не указано имя файла</source>
        <translation>--history needs a file name</translation>
    </message>
    <message>
        <source>Подробнее: zelmor-bot --help</source>
        <translation>Try 'zelmor-bot --help' for more information.</translation>
    </message>
    <message>
        <source>жду партнёра на порту %1</source>
        <translation>waiting for a partner on port %1</translation>
    </message>
    <message>
        <source>лишний аргумент '%1'</source>
        <translation>unexpected argument '%1'</translation>
    </message>
    <message>
        <source>неверное %1 '%2': укажите %3</source>
        <translation>invalid %1 '%2': give %3</translation>
    </message>
    <message>
        <source>неверное --deals '%1': укажите целое число, 0 — без предела</source>
        <translation>invalid --deals '%1': give a whole number, 0 for no limit</translation>
    </message>
    <message>
        <source>неверное --seed '%1': укажите целое число</source>
        <translation>invalid seed '%1': give a whole number</translation>
    </message>
    <message>
        <source>неверное --think-ms '%1': укажите от 0 до 60000</source>
        <translation>invalid --think-ms '%1': give 0 to 60000</translation>
    </message>
    <message>
        <source>неверный порт '%1': укажите число от 1 до 65535</source>
        <translation>invalid port '%1': give a number from 1 to 65535</translation>
    </message>
    <message>
        <source>неизвестный уровень '%1': укажите %2</source>
        <translation>unknown level '%1': give %2</translation>
    </message>
    <message>
        <source>партнёр ушёл</source>
        <translation>the partner is gone</translation>
    </message>
    <message>
        <source>укажите либо --connect HOST, либо --serve</source>
        <translation>give either --connect HOST or --serve</translation>
    </message>
    <message>
        <source>укажите либо --history FILE, либо --no-history</source>
        <translation>give either --history FILE or --no-history</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>История пока не записана: файл «%1» занят другой программой. Сделки запишутся, когда он освободится.</source>
        <translation>The history is not written yet: the file «%1» is held by another program. The deals will be written once it is free.</translation>
    </message>
    <message>
        <source>История не записывается: нет права записи в «%1». Игра идет дальше без истории.</source>
        <translation>The history is not written: no permission to write to «%1». The game goes on without a history.</translation>
    </message>
    <message>
        <source>История пока не записана: на диске нет места для «%1». Сделки запишутся, когда место появится.</source>
        <translation>The history is not written yet: there is no room on the disk for «%1». The deals will be written once there is room.</translation>
    </message>
    <message>
        <source>Файл истории был поврежден: он сохранен как «%1», история начата в новом файле.</source>
        <translation>The history file was damaged: it was kept as «%1», and the history goes on in a new file.</translation>
    </message>
    <message>
        <source>Файл истории «%1» записан более новой версией программы: он открыт только для чтения, новые сделки в него не пишутся.</source>
        <translation>The history file «%1» was written by a newer version of the program: it is open for reading only, and no new deals are written into it.</translation>
    </message>
    <message>
        <source>Матч от %1, партнер: %2</source>
        <translation>Match of %1, partner: %2</translation>
    </message>
    <message>
        <source>Новичок</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>Игрок</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Мастер</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Итог матча: сдач %1, деньги в начале %2, в конце %3 (у партнера %4), самый большой взятый банк %5, больше всего сдач подряд выиграно: %6.</source>
        <translation>Match summary: %1 deals, money at the start %2, at the end %3 (the partner %4), the biggest bank taken %5, most deals won in a row: %6.</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>ничего</source>
        <translation>nothing</translation>
    </message>
    <message>
        <source>пара %1</source>
        <translation>a pair of %1</translation>
    </message>
    <message>
        <source>две пары, старшая из %1</source>
        <translation>two pairs, %1 high</translation>
    </message>
    <message>
        <source>тройка %1</source>
        <translation>three %1</translation>
    </message>
    <message>
        <source>стрит до %1</source>
        <translation>a straight to the %1</translation>
    </message>
    <message>
        <source>флаш</source>
        <translation>a flush</translation>
    </message>
    <message>
        <source>полный хауз с тройкой %1</source>
        <translation>a full house, three %1</translation>
    </message>
    <message>
        <source>карэ %1</source>
        <translation>four %1</translation>
    </message>
    <message>
        <source>флаш стрит до %1</source>
        <translation>a straight flush to the %1</translation>
    </message>
    <message>
        <source>покер %1</source>
        <translation>five %1</translation>
    </message>
    <message>
        <source>непонятная рука</source>
        <translation>an unknown hand</translation>
    </message>
    <message>
        <source>%1 старше, чем %2</source>
        <translation>%1 beats %2</translation>
    </message>
    <message>
        <source>старшие пары равны, младшая пара %1 старше, чем пара %2</source>
        <translation>equal higher pairs, the lower pair of %1 beats the pair of %2</translation>
    </message>
    <message>
        <source>%1 у обоих, решила карта: %2 старше, чем %3</source>
        <translation>%1 each, a card decided: %2 beats %3</translation>
    </message>
    <message>
        <source>%1 у обоих, с джокерами сверху: до %2 старше, чем до %3</source>
        <translation>%1 each, counting the jokers on top: to the %2 beats to the %3</translation>
    </message>
    <message>
        <source>%1 у обоих, руки равны</source>
        <translation>%1 each, the hands are equal</translation>
    </message>
    <message>
        <source>Условия матча: %1: %2, %3 %4 $, %5: %6, %7: %8.</source>
        <translation>Match settings: %1: %2, %3 %4 $, %5: %6, %7: %8.</translation>
    </message>
    <message>
        <source>Партнер проиграл все деньги и ушел.</source>
        <translation>The partner lost all the money and left.</translation>
    </message>
    <message>
        <source>Партнер отказался от нового матча и ушел.</source>
        <translation>The partner declined a new match and left.</translation>
    </message>
    <message>
        <source>Партнер ушел из игры.</source>
        <translation>The partner left the game.</translation>
    </message>
    <message>
        <source>Новый матч: у каждого по %1.</source>
        <translation>New match: %1 each.</translation>
    </message>
    <message>
        <source>Сдача %1, начинаете вы. Ваши карты: %2 (%3).</source>
        <translation>Deal %1, you open. Your cards: %2 (%3).</translation>
    </message>
    <message>
        <source>Сдача %1, начинает партнер. Ваши карты: %2 (%3).</source>
        <translation>Deal %1, the partner opens. Your cards: %2 (%3).</translation>
    </message>
    <message>
        <source>Анте по %1, в банке %2.</source>
        <translation>Ante %1 each, the bank holds %2.</translation>
    </message>
    <message>
        <source>Вы подняли на %1 (внесли %2), в банке %3.</source>
        <translation>You raised by %1 (paid %2), the bank holds %3.</translation>
    </message>
    <message>
        <source>Партнер поднял на %1 (внес %2), в банке %3.</source>
        <translation>The partner raised by %1 (paid %2), the bank holds %3.</translation>
    </message>
    <message>
        <source>Вы стоите.</source>
        <translation>You stand.</translation>
    </message>
    <message>
        <source>Партнер стоит.</source>
        <translation>The partner stands.</translation>
    </message>
    <message>
        <source>Вы тоже стоите: вскрываемся.</source>
        <translation>You stand too: showdown.</translation>
    </message>
    <message>
        <source>Партнер тоже стоит: вскрываемся.</source>
        <translation>The partner stands too: showdown.</translation>
    </message>
    <message>
        <source>Вы тоже стоите: оба стоим до обмена, сдача кончена.</source>
        <translation>You stand too: both stood before the draw, the deal is over.</translation>
    </message>
    <message>
        <source>Партнер тоже стоит: оба стоим до обмена, сдача кончена.</source>
        <translation>The partner stands too: both stood before the draw, the deal is over.</translation>
    </message>
    <message>
        <source>Вы уравняли %1, в банке %2: вскрываемся.</source>
        <translation>You called %1, the bank holds %2: showdown.</translation>
    </message>
    <message>
        <source>Партнер уравнял %1, в банке %2: вскрываемся.</source>
        <translation>The partner called %1, the bank holds %2: showdown.</translation>
    </message>
    <message>
        <source>Вы уравняли %1, в банке %2: меняем карты.</source>
        <translation>You called %1, the bank holds %2: the draw.</translation>
    </message>
    <message>
        <source>Партнер уравнял %1, в банке %2: меняем карты.</source>
        <translation>The partner called %1, the bank holds %2: the draw.</translation>
    </message>
    <message>
        <source>Вы спасовали.</source>
        <translation>You passed.</translation>
    </message>
    <message>
        <source>Партнер спасовал.</source>
        <translation>The partner passed.</translation>
    </message>
    <message>
        <source>Партнер поменял карты, не сказав сколько.</source>
        <translation>The partner changed cards without saying how many.</translation>
    </message>
    <message>
        <source>Партнер поменял карт: %1.</source>
        <translation>The partner changed cards: %1.</translation>
    </message>
    <message>
        <source>Вы не меняли карт. Ваши карты: %1 (%2).</source>
        <translation>You changed no cards. Your cards: %1 (%2).</translation>
    </message>
    <message>
        <source>Вы поменяли карт: %1 (места %2). Ваши карты: %3 (%4).</source>
        <translation>You changed cards: %1 (places %2). Your cards: %3 (%4).</translation>
    </message>
    <message>
        <source>Вскрытие. Ваши: %1 (%2). Партнера: %3 (%4).</source>
        <translation>Showdown. Yours: %1 (%2). The partner&apos;s: %3 (%4).</translation>
    </message>
    <message>
        <source>Ничья: %1.</source>
        <translation>A tie: %1.</translation>
    </message>
    <message>
        <source>Выиграли вы: %1.</source>
        <translation>You won: %1.</translation>
    </message>
    <message>
        <source>Выиграл партнер: %1.</source>
        <translation>The partner won: %1.</translation>
    </message>
    <message>
        <source>Банк пополам: каждому по %1.</source>
        <translation>The bank is split: %1 each.</translation>
    </message>
    <message>
        <source>Вы забрали банк: %1.</source>
        <translation>You took the bank: %1.</translation>
    </message>
    <message>
        <source>Партнер забрал банк: %1.</source>
        <translation>The partner took the bank: %1.</translation>
    </message>
    <message>
        <source>Банк %1 остается на следующую сдачу.</source>
        <translation>The bank of %1 stays for the next deal.</translation>
    </message>
    <message>
        <source>Итог сдачи %1: у вас %2, у партнера %3, в банке %4.</source>
        <translation>After deal %1: you have %2, the partner %3, the bank %4.</translation>
    </message>
    <message>
        <source>Вы проиграли все деньги.</source>
        <translation>You lost all your money.</translation>
    </message>
    <message>
        <source>Партнер проиграл все деньги.</source>
        <translation>The partner lost all the money.</translation>
    </message>
    <message>
        <source>Вы предложили начать заново.</source>
        <translation>You offered to start again.</translation>
    </message>
    <message>
        <source>Партнер предлагает начать заново.</source>
        <translation>The partner offers to start again.</translation>
    </message>
    <message>
        <source>Вы пишете: %1</source>
        <translation>You write: %1</translation>
    </message>
    <message>
        <source>Партнер пишет: %1</source>
        <translation>The partner writes: %1</translation>
    </message>
    <message>
        <source>Связь с партнером потеряна.</source>
        <translation>The connection to the partner is lost.</translation>
    </message>
    <message>
        <source>Партнер прислал ход не по правилам: %1</source>
        <translation>The partner sent a move against the rules: %1</translation>
    </message>
</context>
<context>
    <name>RankOfMany</name>
    <message>
        <source>двоек</source>
        <translation>twos</translation>
    </message>
    <message>
        <source>троек</source>
        <translation>threes</translation>
    </message>
    <message>
        <source>четвёрок</source>
        <translation>fours</translation>
    </message>
    <message>
        <source>пятёрок</source>
        <translation>fives</translation>
    </message>
    <message>
        <source>шестёрок</source>
        <translation>sixes</translation>
    </message>
    <message>
        <source>семёрок</source>
        <translation>sevens</translation>
    </message>
    <message>
        <source>восьмёрок</source>
        <translation>eights</translation>
    </message>
    <message>
        <source>девяток</source>
        <translation>nines</translation>
    </message>
    <message>
        <source>десяток</source>
        <translation>tens</translation>
    </message>
    <message>
        <source>валетов</source>
        <translation>jacks</translation>
    </message>
    <message>
        <source>дам</source>
        <translation>queens</translation>
    </message>
    <message>
        <source>королей</source>
        <translation>kings</translation>
    </message>
    <message>
        <source>тузов</source>
        <translation>aces</translation>
    </message>
    <message>
        <source>джокеров</source>
        <translation>jokers</translation>
    </message>
</context>
<context>
    <name>RankOfOne</name>
    <message>
        <source>двойки</source>
        <translation>two</translation>
    </message>
    <message>
        <source>тройки</source>
        <translation>three</translation>
    </message>
    <message>
        <source>четвёрки</source>
        <translation>four</translation>
    </message>
    <message>
        <source>пятёрки</source>
        <translation>five</translation>
    </message>
    <message>
        <source>шестёрки</source>
        <translation>six</translation>
    </message>
    <message>
        <source>семёрки</source>
        <translation>seven</translation>
    </message>
    <message>
        <source>восьмёрки</source>
        <translation>eight</translation>
    </message>
    <message>
        <source>девятки</source>
        <translation>nine</translation>
    </message>
    <message>
        <source>десятки</source>
        <translation>ten</translation>
    </message>
    <message>
        <source>валета</source>
        <translation>jack</translation>
    </message>
    <message>
        <source>дамы</source>
        <translation>queen</translation>
    </message>
    <message>
        <source>короля</source>
        <translation>king</translation>
    </message>
    <message>
        <source>туза</source>
        <translation>ace</translation>
    </message>
    <message>
        <source>джокера</source>
        <translation>joker</translation>
    </message>
</context>
<context>
    <name>RankOne</name>
    <message>
        <source>двойка</source>
        <translation>two</translation>
    </message>
    <message>
        <source>тройка</source>
        <translation>three</translation>
    </message>
    <message>
        <source>четвёрка</source>
        <translation>four</translation>
    </message>
    <message>
        <source>пятёрка</source>
        <translation>five</translation>
    </message>
    <message>
        <source>шестёрка</source>
        <translation>six</translation>
    </message>
    <message>
        <source>семёрка</source>
        <translation>seven</translation>
    </message>
    <message>
        <source>восьмёрка</source>
        <translation>eight</translation>
    </message>
    <message>
        <source>девятка</source>
        <translation>nine</translation>
    </message>
    <message>
        <source>десятка</source>
        <translation>ten</translation>
    </message>
    <message>
        <source>валет</source>
        <translation>jack</translation>
    </message>
    <message>
        <source>дама</source>
        <translation>queen</translation>
    </message>
    <message>
        <source>король</source>
        <translation>king</translation>
    </message>
    <message>
        <source>туз</source>
        <translation>ace</translation>
    </message>
    <message>
        <source>джокер</source>
        <translation>joker</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Статистика</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>компьютер</source>
        <translation>computer</translation>
    </message>
    <message>
        <source>Всего</source>
        <translation>All</translation>
    </message>
    <message>
        <source>разорение</source>
        <translation>ruin</translation>
    </message>
    <message>
        <source>уход</source>
        <translation>left</translation>
    </message>
    <message>
        <source>связь потеряна</source>
        <translation>connection lost</translation>
    </message>
    <message>
        <source>идет</source>
        <translation>going on</translation>
    </message>
    <message>
        <source>Партнер</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>Матчи</source>
        <translation>Matches</translation>
    </message>
    <message>
        <source>Матчей выиграно</source>
        <translation>Matches won</translation>
    </message>
    <message>
        <source>Сдачи</source>
        <translation>Deals</translation>
    </message>
    <message>
        <source>Сдач выиграно</source>
        <translation>Deals won</translation>
    </message>
    <message>
        <source>Выигрыш</source>
        <translation>Money won</translation>
    </message>
    <message>
        <source>Проигрыш</source>
        <translation>Money lost</translation>
    </message>
    <message>
        <source>Лучший банк</source>
        <translation>Biggest bank</translation>
    </message>
    <message>
        <source>Вскрытий выиграно</source>
        <translation>Showdowns won</translation>
    </message>
    <message>
        <source>Пасы: я / он</source>
        <translation>Passes: me / partner</translation>
    </message>
    <message>
        <source>Повышения: я / он</source>
        <translation>Raises: me / partner</translation>
    </message>
    <message>
        <source>Без обмена: я / он</source>
        <translation>Stood pat: me / partner</translation>
    </message>
    <message>
        <source>Статистика по партнерам</source>
        <translation>Statistics by partner</translation>
    </message>
    <message>
        <source>Начало</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Роль</source>
        <translation>Role</translation>
    </message>
    <message>
        <source>Деньги</source>
        <translation>Money</translation>
    </message>
    <message>
        <source>Конец</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Сыгранные матчи</source>
        <translation>Matches played</translation>
    </message>
    <message>
        <source>Мои деньги</source>
        <translation>My money</translation>
    </message>
    <message>
        <source>Деньги партнера</source>
        <translation>The partner&apos;s money</translation>
    </message>
    <message>
        <source>Сдача</source>
        <translation>Deal</translation>
    </message>
    <message>
        <source>Журнал матча...</source>
        <translation>Match journal...</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>История матчей не ведется.</source>
        <translation>No history of matches is kept.</translation>
    </message>
    <message>
        <source>В истории «%1» пока нет матчей.</source>
        <translation>The history «%1» holds no matches yet.</translation>
    </message>
    <message>
        <source>История: %1</source>
        <translation>History: %1</translation>
    </message>
    <message>
        <source>сервер</source>
        <translation>server</translation>
    </message>
    <message>
        <source>клиент</source>
        <translation>client</translation>
    </message>
    <message>
        <source>Деньги по сдачам матча</source>
        <translation>Money deal by deal</translation>
    </message>
    <message>
        <source>Журнал матча</source>
        <translation>Match journal</translation>
    </message>
    <message>
        <source>Сохранить как текст...</source>
        <translation>Save as text...</translation>
    </message>
    <message>
        <source>Сохранить журнал</source>
        <translation>Save the journal</translation>
    </message>
    <message>
        <source>Текст (*.txt)</source>
        <translation>Text (*.txt)</translation>
    </message>
    <message>
        <source>Журнал не сохранен в «%1»: %2</source>
        <translation>The journal was not saved in «%1»: %2</translation>
    </message>
</context>
</TS>
