#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setObjectName(QStringLiteral("frmmain"));
    window.setWindowTitle(QStringLiteral("Tessaly Geometry Calculator Q8"));
    window.resize(624, 393);
    window.show();
    return app.exec();
}
