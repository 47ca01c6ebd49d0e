// An empty Qt Widgets window, built like the game, to compare start-up time and memory with.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("empty"));
    window.resize(612, 431);
    window.show();
    return app.exec();
}
