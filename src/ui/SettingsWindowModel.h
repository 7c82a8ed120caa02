#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QUrl>
#include <QVariantList>

// The settings window's sidebar: its panes in order, the one selected, and the file
// of its form. No selection reads as General, and so does a window opened anew.
class SettingsWindowModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The selected pane's id; empty for none.
    Q_PROPERTY(QString pane READ pane WRITE setPane NOTIFY paneChanged)
    // The pane shown: the selected one, else "general".
    Q_PROPERTY(QString current READ current NOTIFY paneChanged)
    Q_PROPERTY(QString title READ title NOTIFY paneChanged)
    // The current pane's form; empty while its file is not part of the program.
    Q_PROPERTY(QUrl source READ source NOTIFY paneChanged)
    // Every pane in sidebar order: id, title, symbol, source.
    Q_PROPERTY(QVariantList panes READ panes CONSTANT)

public:
    explicit SettingsWindowModel(QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(SettingsWindowModel)

    struct Pane
    {
        QString id;
        QString title;
        QString symbol;
        // Under the module's qml/ folder.
        QString file;
    };
    static QList<Pane> allPanes();

    QString pane() const { return m_pane; }
    void setPane(const QString& pane);
    QString current() const;
    QString title() const;
    QUrl source() const;
    QVariantList panes() const;

    // The pane `delta` rows below the current one (above when negative), stopping
    // at the ends.
    Q_INVOKABLE void move(int delta);

signals:
    void paneChanged();

private:
    int currentIndex() const;

    QString m_pane;
};
