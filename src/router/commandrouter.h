#pragma once

#include <QAnyStringView>
#include <QHash>
#include <QString>

#include <functional>
#include <stdexcept>

// Every menu item and toolbar button names a command; the subsystems define what each one does.
class CommandRouter
{
public:
    using Action = std::function<void()>;

    // Each name is defined once: a second definition is a wiring fault and throws.
    void define(QAnyStringView name, Action action)
    {
        const QString key = name.toString();
        if (m_actions.contains(key))
            throw std::logic_error("the command " + key.toStdString() + " is defined twice");
        m_actions.insert(key, std::move(action));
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
