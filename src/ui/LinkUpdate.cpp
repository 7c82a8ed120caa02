#include "ui/LinkUpdate.h"

#include "core/DownloadManager.h"
#include "intake/LinkClassifier.h"
#include "platform/Clipboard.h"
#include "platform/Prompter.h"

#include <QCoreApplication>
#include <QPointer>

namespace LinkUpdate {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("LinkUpdate", text);
}

} // namespace

QString prefill(const QString& clipboardText, const DownloadTask& task)
{
    const QStringList links = LinkClassifier::extractLinks(clipboardText);
    if (links.isEmpty() || links.first() == task.source)
        return {};
    return LinkClassifier::kind(links.first()) == DownloadKind::http ? links.first() : QString();
}

QCoro::Task<> prompt(DownloadTask task, DownloadManager& manager, Prompter& prompter, Clipboard& clipboard)
{
    QPointer guard(&manager);
    Prompter::TextQuestion question;
    question.message = tr("Update Link");
    question.informativeText
        = tr("Paste a fresh link to the same file. Vexlo keeps what is already downloaded and continues from there.");
    question.placeholder = QStringLiteral("https://");
    question.prefill = prefill(clipboard.text(), task);
    question.buttons = QStringList {tr("Update and Resume"), tr("Cancel")};
    const auto link = co_await prompter.askText(question);
    if (!link || !guard)
        co_return;
    if (manager.updateLink(task.id, *link))
        co_return;
    Prompter::Alert refused;
    refused.message = tr("That link can't be used");
    refused.informativeText = tr("Paste a direct link to the file (http, https or ftp).");
    refused.buttons = QStringList {tr("OK")};
    refused.cancelButton = 0;
    refused.style = Prompter::Alert::Style::warning;
    co_await prompter.ask(refused);
}

} // namespace LinkUpdate
