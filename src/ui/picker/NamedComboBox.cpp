/*
 * Gives each NamedComboBox an accessible interface of its own: a widget interface with the combo
 * box role, whose name comes from QAccessibleWidget and whose value is the current item. The
 * constructor installs a factory once per process, and Qt asks it for each object's interface; it
 * answers only for NamedComboBox objects. The interface shows the popup view as its single child
 * and opens the popup for the show-menu and press actions.
 */
#include "NamedComboBox.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>

namespace lumetrix {

namespace {

class NamedComboBoxAccessible final : public QAccessibleWidget {
public:
    explicit NamedComboBoxAccessible(NamedComboBox* box)
        : QAccessibleWidget(box, QAccessible::ComboBox)
    {}

    QString text(QAccessible::Text kind) const override
    {
        // Only the value is replaced; every other text, the name among them, comes from the base,
        // so the widget's accessible name is what a reader says.
        if (kind == QAccessible::Value)
            return Box()->currentText();
        return QAccessibleWidget::text(kind);
    }
    // Its list of items, as Qt's own combo box has it.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(Box()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == Box()->view() ? 0 : -1;
    }
    QStringList actionNames() const override
    {
        // Show-menu is listed first, ahead of the base's own actions.
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == showMenuAction() || action == pressAction())
            Box()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QComboBox* Box() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* NamedComboBoxAccess(const QString&, QObject* object)
{
    // Any other object gets null, which leaves it to Qt's other factories.
    if (auto* box = qobject_cast<NamedComboBox*>(object))
        return new NamedComboBoxAccessible(box);
    return nullptr;
}

} // namespace

NamedComboBox::NamedComboBox(QWidget* parent) : QComboBox(parent)
{
    // Before the first interface of any such box is asked for.
    static const bool installed = [] {
        // The function-local static runs this initializer once, so the factory is installed a
        // single time however many boxes are built.
        QAccessible::installFactory(NamedComboBoxAccess);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace lumetrix
