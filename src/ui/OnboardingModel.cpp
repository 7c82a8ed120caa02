#include "ui/OnboardingModel.h"

#include "intake/ExtensionState.h"
#include "ui/BrowsersModel.h"
#include "ui/TaskPresentation.h"

OnboardingModel::OnboardingModel(QObject* parent)
    : QObject(parent)
{
}

OnboardingModel::~OnboardingModel()
{
    if (ExtensionState* state = extensions())
        state->stopMonitoring();
}

ExtensionState* OnboardingModel::extensions() const
{
    return m_context ? m_context->services().extensionState : nullptr;
}

void OnboardingModel::setContext(AppContext* context)
{
    if (m_context == context)
        return;
    if (ExtensionState* old = extensions()) {
        old->stopMonitoring();
        old->disconnect(this);
    }
    m_context = context;
    if (ExtensionState* state = extensions()) {
        connect(state, &ExtensionState::stateChanged, this, &OnboardingModel::extensionStateChanged);
        state->startMonitoring();
    }
    emit contextChanged();
    emit extensionStateChanged();
}

QVariantList OnboardingModel::categories()
{
    return TaskPresentation::categoryList();
}

QString OnboardingModel::extensionState() const
{
    const ExtensionState* state = extensions();
    return BrowsersModel::stateName(state ? state->state() : ExtensionState::State::unknown);
}

QString OnboardingModel::extensionStateText() const
{
    const ExtensionState* state = extensions();
    switch (state ? state->state() : ExtensionState::State::unknown) {
    case ExtensionState::State::unknown:
        return tr("Checking…");
    case ExtensionState::State::notFound:
        return tr("Your browser can’t see it yet");
    case ExtensionState::State::disabled:
        return tr("Not turned on yet");
    case ExtensionState::State::enabled:
        return tr("Enabled in your browser");
    }
    return {};
}
