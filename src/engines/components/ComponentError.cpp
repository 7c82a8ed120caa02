#include "engines/components/ComponentError.h"

ComponentError ComponentError::message(QString text)
{
    ComponentError error;
    error.m_text = std::move(text);
    return error;
}

ComponentError ComponentError::cancelled()
{
    ComponentError error;
    error.m_cancelled = true;
    return error;
}
