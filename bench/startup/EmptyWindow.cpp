// The yardstick: an empty QMainWindow of the main window's size, built like Lumetrix. With
// "--text" it shows one line of Chinese text, to tell the cost of loading a CJK font apart.
#include "FirstPaint.h"

#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv)
{
    const long long start = lumetrix::bench::StartFromArguments(argc, argv);
    QApplication app(argc, argv);
    QMainWindow window;
    window.setFixedSize(438, 372);
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--text") == 0) {
            auto* label = new QLabel(QStringLiteral("滚动条 按钮 文本框 超级链接"), &window);
            QFont font(QStringLiteral("Noto Serif CJK SC"));
            font.setPixelSize(12);
            label->setFont(font);
            label->setGeometry(8, 8, 300, 16);
        }
    }
    lumetrix::bench::FirstPaint probe(window, start);
    window.show();
    return QApplication::exec();
}
