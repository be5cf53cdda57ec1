/*
 * Presses the focused, enabled button of one window when Enter or Return comes without modifiers,
 * by watching every key press in the application and swallowing the ones it turns into clicks.
 */
#include "ui/main/access/EnterKeyButtons.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>

namespace lumetrix {

EnterKeyButtons::EnterKeyButtons(QWidget* window) : QObject(window), m_window(window)
{
    qApp->installEventFilter(this);
}

EnterKeyButtons::~EnterKeyButtons()
{
    qApp->removeEventFilter(this);
}

bool EnterKeyButtons::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !m_window)
        return false;
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (button == nullptr || button->window() != m_window || !button->hasFocus() ||
        !button->isEnabled())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // The keypad flag is dropped so the keypad's Enter counts like Return.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier ||
        (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter))
        return false;
    // A held key is still swallowed but clicks only once.
    if (!key->isAutoRepeat())
        button->click();
    return true;
}

} // namespace lumetrix
