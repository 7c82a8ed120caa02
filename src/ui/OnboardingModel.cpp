#include "ui/OnboardingModel.h"

#include "engines/support/Paths.h"
#include "ui/TaskPresentation.h"

OnboardingModel::OnboardingModel(QObject* parent)
    : QObject(parent)
{
}

void OnboardingModel::setContext(AppContext* context)
{
    if (m_context == context)
        return;
    m_context = context;
    emit contextChanged();
}

QVariantList OnboardingModel::categories()
{
    return TaskPresentation::categoryList();
}

void OnboardingModel::chooseFolder(const QUrl& folder)
{
    if (!m_context || !folder.isLocalFile())
        return;
    m_context->settings()->setBaseFolderPath(folder.toLocalFile());
    m_context->services().paths.createCategoryFolders();
}
