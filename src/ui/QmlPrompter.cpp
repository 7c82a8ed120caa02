#include "ui/QmlPrompter.h"

#include "engines/support/Log.h"
#include "ui/PromptRequest.h"
#include "ui/QmlFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QUrl>
#include <QCoro/QCoroSignal>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QWindow>

using namespace Qt::Literals::StringLiterals;

namespace {

QString style(Prompter::Alert::Style style)
{
    switch (style) {
    case Prompter::Alert::Style::informational:
        return u"informational"_s;
    case Prompter::Alert::Style::warning:
        return u"warning"_s;
    case Prompter::Alert::Style::critical:
        return u"critical"_s;
    }
    return u"informational"_s;
}

} // namespace

void QmlPrompter::attach(QQmlEngine& engine, Clock& clock)
{
    m_engine = &engine;
    m_clock = &clock;
}

QCoro::Task<QmlPrompter::Answer> QmlPrompter::show(PromptRequest::Content content, QString file,
                                                   QVariantMap properties)
{
    QQmlComponent component(m_engine, QmlFiles::url(file));
    auto* request = new PromptRequest(std::move(content), *m_clock);
    properties.insert(u"request"_s, QVariant::fromValue(request));
    std::unique_ptr<QObject> dialog(component.createWithInitialProperties(properties));
    if (!dialog) {
        delete request;
        qWarning("Vexlo: the dialog could not be shown: %s", qPrintable(component.errorString()));
        co_return Answer {};
    }
    // The question lives as long as the dialog that shows it.
    request->setParent(dialog.get());
    auto* window = qobject_cast<QWindow*>(dialog.get());
    if (window) {
        window->show();
        window->requestActivate();
    } else {
        QMetaObject::invokeMethod(dialog.get(), "open");
    }
    const int button = co_await qCoro(request, &PromptRequest::answered);
    const QString text = request->text();
    // The answer may come from inside the dialog's own click handler: the window
    // goes once that has returned.
    if (window)
        window->hide();
    dialog.release()->deleteLater();
    co_return Answer {button, text};
}

bool QmlPrompter::ready(const QString& message) const
{
    if (m_engine && m_clock)
        return true;
    Log::write(u"message not shown (no window yet): "_s + message);
    return false;
}

QCoro::Task<int> QmlPrompter::ask(Alert alert)
{
    if (!ready(alert.message))
        co_return alert.cancelButton;
    PromptRequest::Content content;
    content.message = alert.message;
    content.informativeText = alert.informativeText;
    content.buttons = alert.buttons.isEmpty() ? QStringList {tr("OK")} : alert.buttons;
    content.defaultButton = alert.defaultButton;
    content.cancelButton = alert.cancelButton;
    content.style = style(alert.style);
    if (alert.timeout && alert.timeoutButton >= 0) {
        content.timeoutButton = alert.timeoutButton;
        content.timeoutSeconds = int(alert.timeout->count());
    }
    const Answer answer = co_await show(content);
    co_return answer.button < 0 ? alert.cancelButton : answer.button;
}

QCoro::Task<std::optional<QString>> QmlPrompter::askText(TextQuestion question)
{
    if (!ready(question.message))
        co_return std::nullopt;
    PromptRequest::Content content;
    content.message = question.message;
    content.informativeText = question.informativeText;
    content.buttons = question.buttons.size() >= 2 ? question.buttons : QStringList {tr("OK"), tr("Cancel")};
    content.defaultButton = 0;
    content.cancelButton = 1;
    content.asksText = true;
    content.text = question.prefill;
    content.placeholder = question.placeholder;
    content.monospaced = question.monospaced;
    const Answer answer = co_await show(content);
    if (answer.button != 0)
        co_return std::nullopt;
    co_return answer.text;
}

QCoro::Task<std::optional<QString>> QmlPrompter::chooseFolder(FolderQuestion question)
{
    if (!ready(question.title))
        co_return std::nullopt;
    PromptRequest::Content content;
    content.message = question.title;
    content.text = question.startFolder;
    content.cancelButton = 1;
    // The chooser opens over the window it was asked from.
    QVariantMap over;
    over.insert(u"parentWindow"_s, QVariant::fromValue(QGuiApplication::focusWindow()));
    const Answer answer = co_await show(content, u"Dialogs/FolderChooser.qml"_s, over);
    if (answer.button != 0 || answer.text.isEmpty())
        co_return std::nullopt;
    co_return answer.text;
}

QCoro::Task<std::optional<QString>> QmlPrompter::askSaveLocation(SaveQuestion question)
{
    if (!ready(question.title))
        co_return std::nullopt;
    PromptRequest::Content content;
    content.message = question.title;
    content.cancelButton = 1;
    // The chooser opens over the window it was asked from, at the proposed file.
    QVariantMap over;
    over.insert(u"parentWindow"_s, QVariant::fromValue(QGuiApplication::focusWindow()));
    over.insert(u"nameFilters"_s, question.nameFilters);
    over.insert(u"currentFolder"_s, QUrl::fromLocalFile(question.folder));
    over.insert(u"selectedFile"_s, QUrl::fromLocalFile(QDir(question.folder).absoluteFilePath(question.fileName)));
    const Answer answer = co_await show(content, u"Dialogs/SaveDialog.qml"_s, over);
    if (answer.button != 0 || answer.text.isEmpty())
        co_return std::nullopt;
    co_return answer.text;
}

void QmlPrompter::inform(QString message, QString informativeText)
{
    Alert alert;
    alert.message = message;
    alert.informativeText = informativeText;
    alert.cancelButton = 0;
    ask(alert);
}
