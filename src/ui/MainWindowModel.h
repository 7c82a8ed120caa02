#pragma once

#include "ui/TaskFilterModel.h"
#include "ui/TaskSelection.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QVariantMap>

#include <memory>

class AppContext;

// The view state of one main window: the page, the filter, the search, the
// selection and the sidebar's folder counts. It lives and dies with its window.
class MainWindowModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppContext* context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(QString page READ page WRITE setPage NOTIFY pageChanged)
    Q_PROPERTY(QString filterKey READ filterKey WRITE setFilterKey NOTIFY filterChanged)
    Q_PROPERTY(QString filterTitle READ filterTitle NOTIFY filterChanged)
    // The category's symbol while a category filters the list; empty otherwise.
    Q_PROPERTY(QString filterSymbol READ filterSymbol NOTIFY filterChanged)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged)
    Q_PROPERTY(TaskFilterModel* tasks READ tasks NOTIFY contextChanged)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY selectionChanged)
    // Moves on each selection change, so that rows re-read isSelected().
    Q_PROPERTY(int selectionRevision READ selectionRevision NOTIFY selectionChanged)
    Q_PROPERTY(QVariantMap folderCounts READ folderCounts NOTIFY folderCountsChanged)
    // Whether the list shows nothing, and then what it says instead.
    Q_PROPERTY(bool listEmpty READ listEmpty NOTIFY emptyStateChanged)
    Q_PROPERTY(QVariantMap emptyState READ emptyState NOTIFY emptyStateChanged)
    // The eight categories in their order: key (raw value), title and symbol.
    Q_PROPERTY(QVariantList categories READ categories CONSTANT)

public:
    explicit MainWindowModel(QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(MainWindowModel)
    ~MainWindowModel() override;

    AppContext* context() const { return m_context; }
    void setContext(AppContext* context);
    QString page() const { return m_page; }
    void setPage(const QString& page);
    QString filterKey() const;
    void setFilterKey(const QString& key);
    QString filterTitle() const;
    QString filterSymbol() const;
    Q_INVOKABLE QString titleOf(const QString& filterKey) const;
    QString search() const;
    void setSearch(const QString& search);
    TaskFilterModel* tasks() const { return m_tasks.get(); }
    int selectedCount() const { return int(m_selection.count()); }
    int selectionRevision() const { return m_selectionRevision; }
    QVariantMap folderCounts() const { return m_folderCounts; }
    bool listEmpty() const { return !m_tasks || m_tasks->rowCount() == 0; }
    QVariantMap emptyState() const;
    static QVariantList categories();

    // Selection, by the row of the shown list. `modifiers` are Qt::KeyboardModifiers.
    Q_INVOKABLE void click(int row, int modifiers);
    Q_INVOKABLE bool isSelected(const QString& id) const;
    Q_INVOKABLE void selectAll();
    Q_INVOKABLE void clearSelection();
    // The arrow keys; the shown row reached, -1 when none.
    Q_INVOKABLE int step(int delta, bool extend);
    Q_INVOKABLE QStringList selectedIds() const;

    // The Delete key: the selected tasks leave the list, their files stay.
    Q_INVOKABLE void removeSelected();
    Q_INVOKABLE void resumeSelectedOrAll();
    Q_INVOKABLE void pauseSelectedOrAll();
    // The dashboard's way to the list: the active downloads.
    Q_INVOKABLE void showActiveDownloads();

    // Counts the category folders again (the window does so when it opens and
    // whenever finished downloads, the base folder or sorting change).
    Q_INVOKABLE void refreshFolderCounts();

signals:
    void contextChanged();
    void pageChanged();
    void filterChanged();
    void searchChanged();
    void selectionChanged();
    void folderCountsChanged();
    void emptyStateChanged();

private:
    void selectionEdited();
    QString folderCountKey() const;

    QPointer<AppContext> m_context;
    std::unique_ptr<TaskFilterModel> m_tasks;
    QString m_page = QStringLiteral("dashboard");
    TaskSelection m_selection;
    int m_selectionRevision = 0;
    QVariantMap m_folderCounts;
    QString m_countedKey;
    // Counts that finish after a newer request started are dropped.
    int m_countRequest = 0;
};
