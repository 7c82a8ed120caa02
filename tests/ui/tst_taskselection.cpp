#include "ui/TaskSelection.h"

#include <QtTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Rows A…F, shown in that order; a step is "A" (click), "^C" (Ctrl), "+D" (Shift),
// "v"/"V" (Down, Shift+Down), "n"/"N" (Up, Shift+Up), "*" (Ctrl+A), "-" (Escape).
const QList<QUuid>& rows()
{
    static const QList<QUuid> ids = [] {
        QList<QUuid> made;
        for (int i = 0; i < 6; ++i)
            made << QUuid::createUuid();
        return made;
    }();
    return ids;
}

QUuid row(QChar letter)
{
    return rows().at(letter.unicode() - u'A');
}

QString letters(const QSet<QUuid>& ids)
{
    QString text;
    for (int i = 0; i < rows().size(); ++i) {
        if (ids.contains(rows().at(i)))
            text += QChar(u'A' + i);
    }
    return text;
}

} // namespace

class TestTaskSelection : public QObject
{
    Q_OBJECT

private slots:
    void sequences_data()
    {
        QTest::addColumn<QStringList>("steps");
        // Rows shown at the time (a filter or search may hide some); all when empty.
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("anchor");

        QTest::newRow("click selects one") << QStringList {u"B"_s} << QString() << u"B"_s << u"B"_s;
        QTest::newRow("shift-click ranges from the anchor")
            << QStringList {u"B"_s, u"+D"_s} << QString() << u"BCD"_s << u"B"_s;
        QTest::newRow("the anchor stays for the next range")
            << QStringList {u"B"_s, u"+D"_s, u"+A"_s} << QString() << u"AB"_s << u"B"_s;
        QTest::newRow("ctrl-click adds and moves the anchor")
            << QStringList {u"B"_s, u"+D"_s, u"+A"_s, u"^C"_s} << QString() << u"ABC"_s << u"C"_s;
        QTest::newRow("ctrl-click takes a selected row away")
            << QStringList {u"B"_s, u"^D"_s, u"^B"_s} << QString() << u"D"_s << u"B"_s;
        QTest::newRow("a plain click replaces everything")
            << QStringList {u"B"_s, u"+D"_s, u"^F"_s, u"D"_s} << QString() << u"D"_s << u"D"_s;
        QTest::newRow("ctrl wins over shift") << QStringList {u"B"_s, u"^+D"_s} << QString() << u"BD"_s << u"D"_s;
        QTest::newRow("shift-click without an anchor selects one")
            << QStringList {u"+C"_s} << QString() << u"C"_s << u"C"_s;
        QTest::newRow("shift-click with a hidden anchor selects one")
            << QStringList {u"A"_s, u"+E"_s} << u"BCDEF"_s << u"E"_s << u"E"_s;
        QTest::newRow("ranges follow the shown order")
            << QStringList {u"B"_s, u"+F"_s} << u"ABDF"_s << u"BDF"_s << u"B"_s;
        QTest::newRow("down from nothing starts at the top") << QStringList {u"v"_s} << QString() << u"A"_s << u"A"_s;
        QTest::newRow("up from nothing starts at the bottom")
            << QStringList {u"n"_s} << QString() << u"F"_s << u"F"_s;
        QTest::newRow("down moves on from the clicked row")
            << QStringList {u"B"_s, u"v"_s, u"v"_s} << QString() << u"D"_s << u"D"_s;
        QTest::newRow("down stops at the last row")
            << QStringList {u"E"_s, u"v"_s, u"v"_s, u"v"_s} << QString() << u"F"_s << u"F"_s;
        QTest::newRow("shift-down extends from the anchor")
            << QStringList {u"C"_s, u"V"_s, u"V"_s} << QString() << u"CDE"_s << u"C"_s;
        QTest::newRow("shift-up after shift-down shrinks the range")
            << QStringList {u"C"_s, u"V"_s, u"V"_s, u"N"_s} << QString() << u"CD"_s << u"C"_s;
        QTest::newRow("ctrl+a selects every shown row")
            << QStringList {u"B"_s, u"*"_s} << u"ACE"_s << u"ACE"_s << u"B"_s;
        QTest::newRow("escape clears but keeps the anchor")
            << QStringList {u"B"_s, u"+D"_s, u"-"_s, u"+C"_s} << QString() << u"BC"_s << u"B"_s;
    }

    void sequences()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, shown);
        QFETCH(QString, selected);
        QFETCH(QString, anchor);

        QList<QUuid> listed;
        for (const QChar letter : shown.isEmpty() ? u"ABCDEF"_s : shown)
            listed << row(letter);
        TaskSelection selection;
        for (const QString& step : std::as_const(steps)) {
            if (step == u"*"_s) {
                selection.selectAll(listed);
            } else if (step == u"-"_s) {
                selection.clear();
            } else if (step.size() == 1 && QStringView(u"vVnN").contains(step.at(0))) {
                const int delta = (step == u"v"_s || step == u"V"_s) ? 1 : -1;
                QVERIFY(selection.step(delta, step.at(0).isUpper(), listed));
            } else {
                TaskSelection::Modifiers modifiers {step.contains(u'^'), step.contains(u'+')};
                selection.click(row(step.back()), modifiers, listed);
            }
        }
        QCOMPARE(letters(selection.ids()), selected);
        QVERIFY(selection.anchor());
        QCOMPARE(letters({*selection.anchor()}), anchor);
    }

    void selectedIdsThatLeaveTheListStayCounted()
    {
        TaskSelection selection;
        selection.click(row(u'A'), {}, rows());
        selection.click(row(u'C'), {false, true}, rows());
        QCOMPARE(selection.count(), 3);
        // B is gone from the list; the selection is not pruned.
        const QList<QUuid> remaining {row(u'A'), row(u'C'), row(u'D')};
        QVERIFY(selection.step(1, false, remaining));
        QCOMPARE(letters(selection.ids()), u"D"_s);
    }

    void arrowsOnAnEmptyListReachNothing()
    {
        TaskSelection selection;
        QVERIFY(!selection.step(1, false, {}));
        QCOMPARE(selection.count(), 0);
    }
};

QTEST_GUILESS_MAIN(TestTaskSelection)
#include "tst_taskselection.moc"
