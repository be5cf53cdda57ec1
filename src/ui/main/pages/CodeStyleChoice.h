#pragma once

#include "model/CodeStyle.h"

#include <QObject>

class QCheckBox;
class QWidget;

namespace lumetrix {

// The code page's choice between the classic code and the standard code. The code page, the
// code viewer, the saved style sheet and the preview follow it. It is remembered in the
// user's settings, the one thing the program keeps between runs besides what the user saves.
class CodeStyleChoice final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CodeStyleChoice)

public:
    static constexpr const char* kBoxName = "StandardCss";

    // The check box goes on `page` at the given place; it starts with the remembered choice.
    CodeStyleChoice(QWidget* page, int x, int y, int width, int height);

    CodeStyle Style() const { return m_style; }
    QCheckBox* Box() const { return m_box; }

    // The choice of the last run (classic when there is none).
    static CodeStyle Remembered();

signals:
    void Changed(CodeStyle style);

private:
    static void Remember(CodeStyle style);

    QCheckBox* m_box = nullptr;
    CodeStyle m_style = CodeStyle::Classic;
};

} // namespace lumetrix
