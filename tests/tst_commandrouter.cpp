/*
 * Checks CommandRouter. A defined name runs its callback on each run, in call order. A second
 * define of the same name returns false, warns and keeps the first callback. Running an unknown
 * name warns, runs nothing and leaves the name undefined.
 */
#include "router/commandrouter.h"

#include <QTest>

class TestCommandRouter : public QObject
{
    Q_OBJECT

private slots:
    void runsWhatWasDefined();
    void aSecondDefinitionIsRefused();
    void anUndefinedNameRunsNothing();
};

void TestCommandRouter::runsWhatWasDefined()
{
    CommandRouter commands;
    QStringList ran;
    commands.define("save", [&ran] { ran << u"save"_qs; });
    commands.define(u"dialog.about", [&ran] { ran << u"about"_qs; });
    commands.run(u"dialog.about"_qs);
    commands.run("save");
    QCOMPARE(ran, (QStringList{u"about"_qs, u"save"_qs}));
}

void TestCommandRouter::aSecondDefinitionIsRefused()
{
    CommandRouter commands;
    QStringList ran;
    QVERIFY(commands.define("save", [&ran] { ran << u"first"_qs; }));
    // ignoreMessage must precede the call it expects a warning from; an expected message that
    // never arrives fails the test.
    QTest::ignoreMessage(QtWarningMsg, "The command save is defined twice");
    QVERIFY(!commands.define(u"save"_qs, [&ran] { ran << u"second"_qs; }));
    commands.run("save");
    QCOMPARE(ran, QStringList{u"first"_qs});
}

void TestCommandRouter::anUndefinedNameRunsNothing()
{
    CommandRouter commands;
    bool ran = false;
    commands.define("save", [&ran] { ran = true; });
    QTest::ignoreMessage(QtWarningMsg, "No command is defined under the name sav");
    commands.run("sav");
    QVERIFY(!ran);
    QVERIFY(!commands.isDefined("sav"));
}

QTEST_GUILESS_MAIN(TestCommandRouter)
#include "tst_commandrouter.moc"
