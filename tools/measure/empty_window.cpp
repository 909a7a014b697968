// The yardstick for launch time and memory: an empty Qt window, and nothing else.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    const QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Empty Qt window");
    window.show();
    return QApplication::exec();
}
