#pragma once

#include "ui/AppContext.h"

#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

// What the Downloads settings pane shows beside the settings themselves: the
// actions after the last download, the category folders, and the speed the
// limited hours use.
class DownloadSettingsModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppContext* context READ context WRITE setContext NOTIFY contextChanged)
    // Entries of `value` and `label`, in the menu's order.
    Q_PROPERTY(QVariantList doneActions READ doneActions CONSTANT)
    // The category folders' names joined with " · ".
    Q_PROPERTY(QString categoryFolders READ categoryFolders CONSTANT)
    // The note under the limited hours, with the limit they apply.
    Q_PROPERTY(QString limitCaption READ limitCaption NOTIFY limitCaptionChanged)

public:
    explicit DownloadSettingsModel(QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(DownloadSettingsModel)

    AppContext* context() const { return m_context; }
    void setContext(AppContext* context);

    static QVariantList doneActions();
    static QString categoryFolders();
    QString limitCaption() const;

signals:
    void contextChanged();
    void limitCaptionChanged();

private:
    AppContext* m_context = nullptr;
};
