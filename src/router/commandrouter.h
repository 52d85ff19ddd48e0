#pragma once

#include <QAnyStringView>
#include <QHash>
#include <QString>

#include <functional>

// Every menu item and toolbar button names a command; the subsystems define what each one does.
class CommandRouter
{
public:
    using Action = std::function<void()>;

    // Each name is defined once. A second definition is a wiring fault: the first one stays, the
    // fault is reported, and the answer is false. The tests build the whole window, so a fault in
    // its wiring fails them.
    bool define(QAnyStringView name, Action action)
    {
        const QString key = name.toString();
        if (m_actions.contains(key)) {
            qWarning("The command %s is defined twice", qPrintable(key));
            return false;
        }
        m_actions.insert(key, std::move(action));
        return true;
    }
    bool isDefined(QAnyStringView name) const { return m_actions.contains(name.toString()); }
    // A command nobody defined does nothing, but says so to whoever is listening.
    void run(QAnyStringView name) const
    {
        const QString key = name.toString();
        if (const auto found = m_actions.constFind(key); found != m_actions.constEnd())
            (*found)();
        else
            qWarning("No command is defined under the name %s", qPrintable(key));
    }

private:
    QHash<QString, Action> m_actions;
};
