#include "ui/SettingsWindowModel.h"

#include "ui/QmlFiles.h"

#include <QFile>

using namespace Qt::Literals::StringLiterals;

namespace {

// A pane's form is part of the program once its file is in the module's resources.
QUrl formOf(const SettingsWindowModel::Pane& pane)
{
    const QUrl url = QmlFiles::url(pane.file);
    return QFile::exists(u':' + url.path()) ? url : QUrl();
}

} // namespace

SettingsWindowModel::SettingsWindowModel(QObject* parent)
    : QObject(parent)
{
}

QList<SettingsWindowModel::Pane> SettingsWindowModel::allPanes()
{
    return {
        {u"general"_s, tr("General"), u"gearshape"_s, u"Settings/GeneralPane.qml"_s},
        {u"downloads"_s, tr("Downloads"), u"arrow.down.circle"_s, u"Settings/DownloadsPane.qml"_s},
        {u"video"_s, tr("Video"), u"play.rectangle"_s, u"Settings/VideoPane.qml"_s},
        {u"components"_s, tr("Components"), u"shippingbox"_s, u"Settings/ComponentsPane.qml"_s},
        {u"torrent"_s, tr("Torrent"), u"arrow.triangle.2.circlepath"_s, u"Settings/TorrentPane.qml"_s},
        {u"browser"_s, tr("Browsers"), u"safari"_s, u"Settings/BrowsersPane.qml"_s},
        {u"about"_s, tr("About"), u"info.circle"_s, u"Settings/AboutPane.qml"_s},
        {u"openSource"_s, tr("Open Source"), u"chevron.left.forwardslash.chevron.right"_s,
         u"Settings/OpenSourcePane.qml"_s},
    };
}

void SettingsWindowModel::setPane(const QString& pane)
{
    if (pane == m_pane)
        return;
    m_pane = pane;
    emit paneChanged();
}

int SettingsWindowModel::currentIndex() const
{
    const QList<Pane> all = allPanes();
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (all[i].id == m_pane)
            return int(i);
    }
    return 0;
}

QString SettingsWindowModel::current() const
{
    return allPanes().at(currentIndex()).id;
}

QString SettingsWindowModel::title() const
{
    return allPanes().at(currentIndex()).title;
}

QUrl SettingsWindowModel::source() const
{
    return formOf(allPanes().at(currentIndex()));
}

QVariantList SettingsWindowModel::panes() const
{
    QVariantList list;
    for (const Pane& pane : allPanes())
        list << QVariantMap {{u"id"_s, pane.id}, {u"title"_s, pane.title}, {u"symbol"_s, pane.symbol},
                             {u"source"_s, formOf(pane)}};
    return list;
}

void SettingsWindowModel::move(int delta)
{
    const QList<Pane> all = allPanes();
    setPane(all.at(std::clamp(currentIndex() + delta, 0, int(all.size()) - 1)).id);
}
