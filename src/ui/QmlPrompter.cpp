#include "ui/QmlPrompter.h"

#include "engines/support/Log.h"
#include "ui/PromptRequest.h"
#include "ui/QmlFiles.h"

#include <QCoreApplication>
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

QString tr(const char* text)
{
    return QCoreApplication::translate("Prompter", text);
}

} // namespace

void QmlPrompter::attach(QQmlEngine& engine, Clock& clock)
{
    m_engine = &engine;
    m_clock = &clock;
}

QCoro::Task<int> QmlPrompter::show(PromptRequest* request)
{
    QQmlComponent component(m_engine, QmlFiles::url(u"Dialogs/PromptDialog.qml"_s));
    std::unique_ptr<QObject> dialog(component.createWithInitialProperties({{u"request"_s, QVariant::fromValue(request)}}));
    auto* window = qobject_cast<QWindow*>(dialog.get());
    if (!window) {
        qWarning("Vexlo: the dialog could not be shown: %s", qPrintable(component.errorString()));
        co_return -1;
    }
    window->show();
    window->requestActivate();
    const int button = co_await qCoro(request, &PromptRequest::answered);
    // The answer may come from inside the dialog's own click handler: the window
    // goes once that has returned.
    window->hide();
    dialog.release()->deleteLater();
    co_return button;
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
    PromptRequest request(content, *m_clock);
    const int button = co_await show(&request);
    co_return button < 0 ? alert.cancelButton : button;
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
    PromptRequest request(content, *m_clock);
    const int button = co_await show(&request);
    if (button != 0)
        co_return std::nullopt;
    co_return request.text();
}

void QmlPrompter::inform(QString message, QString informativeText)
{
    Alert alert;
    alert.message = message;
    alert.informativeText = informativeText;
    alert.cancelButton = 0;
    ask(alert);
}
