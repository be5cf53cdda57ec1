// The yardstick: an empty QMainWindow of the main window's size, built with Lumetrix's compiler
// flags and Qt. With "--text" it shows one line of Chinese in the interface face, as Lumetrix's
// first frame does; without, it tells the cost of loading a CJK font apart. With "--stay" it
// stays open after its first frame, for a measure of its memory once started.
#include "FirstPaint.h"
#include "ui/toolkit/Fonts.h"

#include <QLabel>
#include <QMainWindow>
#include <memory>

int main(int argc, char** argv)
{
    const long long start = lumetrix::bench::StartFromArguments(argc, argv);
    QApplication app(argc, argv);
    QMainWindow window;
    window.setFixedSize(438, 372);
    bool stay = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--stay") == 0)
            stay = true;
        if (std::strcmp(argv[i], "--text") == 0) {
            auto* label = new QLabel(QStringLiteral("滚动条 按钮 文本框 超级链接"), &window);
            QFont font(QString::fromUtf8(lumetrix::kSongFamily));
            font.setPixelSize(12);
            label->setFont(font);
            label->setGeometry(8, 8, 300, 16);
        }
    }
    std::unique_ptr<lumetrix::bench::FirstPaint> probe;
    if (!stay)
        probe = std::make_unique<lumetrix::bench::FirstPaint>(window, start);
    window.show();
    return QApplication::exec();
}
