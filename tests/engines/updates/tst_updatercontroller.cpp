#include "engines/updates/UpdaterController.h"

#include "support/FakeDesktop.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestUpdaterController : public QObject
{
    Q_OBJECT

private slots:
    // The package manager brings new versions: a check explains that and fetches nothing.
    void checkingSaysUpdatesAreOff()
    {
        ScriptedPrompter prompter;
        UpdaterController updater(prompter);
        QVERIFY(!updater.isConfigured());
        QVERIFY(!updater.lastCheck().isValid());
        updater.checkForUpdates();
        QCOMPARE(prompter.informed, QStringList {u"Updates are off in test builds"_s});
        QVERIFY(updater.unavailableDetail().contains(u"package manager"_s));
    }

};

QTEST_GUILESS_MAIN(TestUpdaterController)
#include "tst_updatercontroller.moc"
