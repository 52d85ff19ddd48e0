/*
 * Checks that Result<T> carries either a value or a Failure reason, that a move-only value can be
 * taken out of it, and that Result<void> is a success unless built from a Failure.
 */
#include "platform/result.h"

#include <QtTest>

#include <memory>

class TestResult : public QObject
{
    Q_OBJECT

private slots:
    void valueOrReason();
    void moveOnlyValue();
    void nothingButSuccess();
};

// Fails on odd numbers and otherwise halves: 8 gives 4, while 7 gives a Failure whose reason names
// 7.
Result<int> halved(int number)
{
    if (number % 2 != 0)
        return Failure{u"“%1”是奇数"_qs.arg(number)};
    return number / 2;
}

void TestResult::valueOrReason()
{
    const Result<int> even = halved(8);
    QVERIFY(even.ok());
    QCOMPARE(even.value(), 4);
    // A success reports an empty reason.
    QCOMPARE(even.reason(), QString());

    const Result<int> odd = halved(7);
    QVERIFY(!odd.ok());
    QCOMPARE(odd.reason(), u"“7”是奇数"_qs);
}

void TestResult::moveOnlyValue()
{
    Result<std::unique_ptr<int>> held(std::make_unique<int>(5));
    // Moving held picks the value() that hands the unique_ptr over; a copy of it would not
    // compile.
    const std::unique_ptr<int> taken = std::move(held).value();
    QCOMPARE(*taken, 5);
}

void TestResult::nothingButSuccess()
{
    const Result<void> done;
    QVERIFY(done.ok());
    const Result<void> failed = Failure{u"磁盘已满"_qs};
    QVERIFY(!failed.ok());
    QCOMPARE(failed.reason(), u"磁盘已满"_qs);
    // A failure that says nothing is still a failure.
    QVERIFY(!Result<void>(Failure{}).ok());
}

QTEST_APPLESS_MAIN(TestResult)
#include "tst_result.moc"
