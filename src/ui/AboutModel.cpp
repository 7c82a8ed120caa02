#include "ui/AboutModel.h"

#include "engines/support/Diagnostics.h"
#include "engines/updates/UpdaterController.h"
#include "platform/Prompter.h"
#include "ui/AppContext.h"

#include <QDate>

AboutModel::AboutModel(QObject* parent)
    : QObject(parent)
{
}

void AboutModel::setContext(AppContext* context)
{
    if (m_context == context)
        return;
    m_context = context;
    emit contextChanged();
}

UpdaterController* AboutModel::updater() const
{
    return m_context ? m_context->services().updater : nullptr;
}

QString AboutModel::version()
{
    return QStringLiteral(VEXLO_VERSION) + QStringLiteral(" ()");
}

void AboutModel::exportDiagnostics()
{
    if (m_context && !m_exporting)
        runExport();
}

QCoro::Task<> AboutModel::runExport()
{
    QPointer<AboutModel> self(this);
    setExporting(true);
    // The context outlives every view; the pane (and this model) may close meanwhile.
    const UiServices services = m_context->services();
    Prompter::SaveQuestion question;
    question.title = tr("Export Diagnostics");
    question.folder = Diagnostics::proposedFolder();
    question.fileName = Diagnostics::proposedFileName(QDate::currentDate());
    question.nameFilters = QStringList {tr("ZIP archives (*.zip)")};
    const std::optional<QString> destination = co_await services.prompter.askSaveLocation(question);
    if (destination) {
        const Diagnostics diagnostics(services.manager, services.settings);
        co_await diagnostics.exportAndShow(*destination, services.prompter, services.fileManager);
    }
    if (self) {
        setExporting(false);
        emit self->exportFinished();
    }
}

void AboutModel::setExporting(bool exporting)
{
    if (m_exporting == exporting)
        return;
    m_exporting = exporting;
    emit exportingChanged();
}
