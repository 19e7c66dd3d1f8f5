// The yardstick of tools/startup-timing: the smallest Qt Quick window, one
// line of text on the application's background colour, started the way the
// application starts (QGuiApplication, QQmlApplicationEngine, a Window shown
// at once). ZVC_WINDOW_SIZE ("1100x780") sets its size as it does the
// application's. It runs until it is closed or killed.

#include <QByteArray>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QString>
#include <QStringList>
#include <QUrl>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    int width = 1100;
    int height = 780;
    const QStringList size = qEnvironmentVariable("ZVC_WINDOW_SIZE").split(QLatin1Char('x'));
    if (size.size() == 2) {
        const int w = size[0].toInt();
        const int h = size[1].toInt();
        if (w >= 100 && h >= 100 && w <= 4000 && h <= 4000) {
            width = w;
            height = h;
        }
    }
    const QByteArray qml = QStringLiteral(
                               "import QtQuick\n"
                               "Window {\n"
                               "    visible: true\n"
                               "    width: %1\n"
                               "    height: %2\n"
                               "    title: \"Minimal window\"\n"
                               "    color: \"#101512\"\n"
                               "    Text { anchors.centerIn: parent; text: \"Minimal window\"; color: \"white\" }\n"
                               "}\n")
                               .arg(width)
                               .arg(height)
                               .toUtf8();
    QQmlApplicationEngine engine;
    engine.loadData(qml, QUrl(QStringLiteral("minimal.qml")));
    if (engine.rootObjects().isEmpty()) return 1;
    return app.exec();
}
