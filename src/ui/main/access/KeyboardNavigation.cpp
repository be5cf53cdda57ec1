/*
 * Takes over the main window's Tab, Shift+Tab and page-switching keys through an application-wide
 * key filter. For Tab, PageOrder collects the shown page's tabbable, enabled controls that IsSeen
 * finds visible, ReadingOrder sorts them into lines, and the window's controls outside the tab
 * widget are appended; MoveFocus steps through that list with wrap-around. Page keys go through
 * ShowPage, which clears the focus, switches the tab and focuses the new page's first control.
 * Window and tab widget are held by QPointer, so nothing happens once either is gone.
 */
#include "ui/main/access/KeyboardNavigation.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTabWidget>
#include <QWidget>
#include <algorithm>

namespace lumetrix {

namespace {

// The part of a control that is seen: inside every box around it up to the page, and not
// under a later sibling (the notes box slides over the code box).
bool IsSeen(const QWidget* control, const QWidget* page)
{
    if (!control->isVisibleTo(page) || !control->isEnabled())
        return false;
    QRect seen = control->rect();
    for (const QWidget* widget = control; widget != page; widget = widget->parentWidget()) {
        const QWidget* parent = widget->parentWidget();
        // Reaching a top level without meeting page means the control is not on that page.
        if (parent == nullptr)
            return false;
        // The seen part is carried into each parent's coordinates and clipped to it; e.g. a 50×20
        // control at (10,10) in a 40-wide parent keeps (10,10) 30×20.
        seen = seen.translated(widget->pos()).intersected(parent->rect());
        if (seen.isEmpty())
            return false;
        const QObjectList& siblings = parent->children();
        // Later children are drawn over earlier ones; only a visible later sibling that wholly
        // contains the seen part hides it, a partial overlap does not.
        for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(widget)) + 1; i < siblings.size();
             ++i) {
            const auto* above = qobject_cast<const QWidget*>(siblings[i]);
            if (above && above->isVisibleTo(page) && above->geometry().contains(seen))
                return false;
        }
    }
    return true;
}

bool TakesTab(const QWidget* widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

} // namespace

KeyboardNavigation::KeyboardNavigation(QWidget* window, QTabWidget* tab)
    : QObject(window), m_window(window), m_tab(tab)
{
    qApp->installEventFilter(this);
}

KeyboardNavigation::~KeyboardNavigation()
{
    qApp->removeEventFilter(this);
}

QList<QWidget*> KeyboardNavigation::ReadingOrder(QList<QWidget*> controls, const QWidget* page)
{
    const auto place = [page](const QWidget* widget) {
        return QRect(widget->mapTo(page, QPoint(0, 0)), widget->size());
    };
    // A first pass by top, then left, fixes the order in which lines are formed.
    std::stable_sort(controls.begin(), controls.end(), [&place](QWidget* a, QWidget* b) {
        const QRect ra = place(a), rb = place(b);
        return ra.top() != rb.top() ? ra.top() < rb.top() : ra.left() < rb.left();
    });
    QList<QWidget*> ordered;
    qsizetype lineStart = 0;
    int lineBottom = 0;
    // A finished line is re-sorted by left alone, since a control slightly higher but further
    // right was sorted before its left neighbour.
    const auto closeLine = [&] {
        std::stable_sort(
            ordered.begin() + lineStart, ordered.end(),
            [&place](QWidget* a, QWidget* b) { return place(a).left() < place(b).left(); });
    };
    for (QWidget* control : controls) {
        const QRect rect = place(control);
        // E.g. a first control at top 10, height 20, gives a line bottom of 29; one at top 15,
        // height 10, has its centre at 19 and joins; one with top 40 starts a new line.
        if (ordered.isEmpty() || rect.center().y() > lineBottom) {
            closeLine();
            lineStart = ordered.size();
            lineBottom = rect.bottom();
        }
        ordered.append(control);
    }
    closeLine();
    return ordered;
}

QList<QWidget*> KeyboardNavigation::PageOrder() const
{
    if (!m_tab)
        return {};
    QWidget* page = m_tab->currentWidget();
    if (page == nullptr)
        return {};
    // The controls themselves, not their inner parts (the edit box of a spin box).
    QList<QWidget*> controls;
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        if (!TakesTab(widget) || !IsSeen(widget, page))
            continue;
        bool inner = false;
        // A widget with a tab-taking ancestor below the page is an inner part and is skipped.
        for (QWidget* parent = widget->parentWidget(); parent != page && !inner;
             parent = parent->parentWidget())
            inner = TakesTab(parent);
        if (!inner)
            controls.append(widget);
    }
    QList<QWidget*> order = ReadingOrder(controls, page);
    // The window's own controls beside the pages (the scheme file by the tab strip) end
    // every page's round.
    for (QWidget* widget : m_window->findChildren<QWidget*>()) {
        // These come in findChildren order, not reading order; widgets in separate top-level
        // windows are left out.
        if (TakesTab(widget) && widget->isVisibleTo(m_window) && widget->isEnabled() &&
            !m_tab->isAncestorOf(widget) && widget != m_tab && widget->window() == m_window)
            order.append(widget);
    }
    return order;
}

void KeyboardNavigation::MoveFocus(bool forward)
{
    const QList<QWidget*> order = PageOrder();
    if (order.isEmpty())
        return;
    QWidget* focus = QApplication::focusWidget();
    qsizetype current = -1;
    // The loop runs through all entries, so the last match wins; a focused inner part or focus
    // proxy maps to its control.
    for (qsizetype i = 0; i < order.size() && focus != nullptr; ++i) {
        if (order[i] == focus || order[i]->isAncestorOf(focus) || order[i]->focusProxy() == focus)
            current = i;
    }
    qsizetype next = 0;
    if (current < 0)
        next = forward ? 0 : order.size() - 1;
    else
        next = (current + (forward ? 1 : order.size() - 1)) % order.size();
    order[next]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

bool KeyboardNavigation::IsPageKey(int key, Qt::KeyboardModifiers modifiers, int pages)
{
    // Keypad and other modifiers are masked off, as in eventFilter; e.g. with 6 pages Alt+1 to
    // Alt+6 count.
    const Qt::KeyboardModifiers m =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return (m == Qt::ControlModifier &&
            (key == Qt::Key_Tab || key == Qt::Key_PageDown || key == Qt::Key_PageUp)) ||
           (m == (Qt::ControlModifier | Qt::ShiftModifier) &&
            (key == Qt::Key_Backtab || key == Qt::Key_Tab)) ||
           (m == Qt::AltModifier && key >= Qt::Key_1 && key < Qt::Key_1 + pages);
}

void KeyboardNavigation::ShowPage(int page)
{
    const int count = m_tab->count();
    // Hidden with its page, the focus would move on by itself, as if by Tab.
    if (QWidget* focus = QApplication::focusWidget(); focus && focus->window() == m_window)
        focus->clearFocus();
    // Wraps both ways: with 6 pages, -1 gives (-1%6+6)%6 = 5 and 6 gives 0.
    m_tab->setCurrentIndex((page % count + count) % count);
    // The page's first control, as a shortcut gives it: a control that takes the keyboard
    // for itself (the preview's web page) waits for Tab or a click before it does.
    const QList<QWidget*> order = PageOrder();
    if (!order.isEmpty())
        order.first()->setFocus(Qt::ShortcutFocusReason);
}

bool KeyboardNavigation::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() || !m_window || !m_tab)
        return false;
    if (static_cast<QWidget*>(watched)->window() != m_window)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers =
        key->modifiers() &
        (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const int page = m_tab->currentIndex();
    const int k = key->key();

    if (modifiers == Qt::ControlModifier && (k == Qt::Key_Tab || k == Qt::Key_PageDown)) {
        ShowPage(page + 1);
        return true;
    }
    // With Shift held, Qt reports Tab as Key_Backtab, so both codes are accepted.
    if ((modifiers == (Qt::ControlModifier | Qt::ShiftModifier) &&
         (k == Qt::Key_Backtab || k == Qt::Key_Tab)) ||
        (modifiers == Qt::ControlModifier && k == Qt::Key_PageUp)) {
        ShowPage(page - 1);
        return true;
    }
    if (modifiers == Qt::AltModifier && k >= Qt::Key_1 && k < Qt::Key_1 + m_tab->count()) {
        ShowPage(k - Qt::Key_1);
        return true;
    }
    if ((modifiers == Qt::NoModifier && k == Qt::Key_Tab) ||
        (modifiers == Qt::ShiftModifier && (k == Qt::Key_Backtab || k == Qt::Key_Tab))) {
        MoveFocus(k == Qt::Key_Tab && modifiers == Qt::NoModifier);
        // Returning true keeps Qt's own focus chain from also moving.
        return true;
    }
    return false;
}

} // namespace lumetrix
